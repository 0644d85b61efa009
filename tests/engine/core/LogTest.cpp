/*
 * Checks that debug messages stay off the console yet reach a LogCapture, while info messages are
 * printed with their level in front.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Log, TheConsoleLeavesOutDebugLinesThatASinkStillGets) {
    ::testing::internal::CaptureStderr();
    engine::Log::Debug("bump");
    engine::Log::Info("started");
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.find("bump"), std::string::npos);
    EXPECT_NE(console.find("[info] started"), std::string::npos);

    // Records only from here on: "bump" was logged once before, yet the count is 1.
    engine::LogCapture log;
    engine::Log::Debug("bump");
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "bump"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "bump"), 0u);
}

}  // namespace
