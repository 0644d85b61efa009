/*
 * Holds a single test that passes without running any engine code.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"

TEST(Lifecycle, Placeholder) { SUCCEED(); }
