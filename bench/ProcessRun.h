#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// Runs a program to its end with extra environment settings, its output thrown away.
struct ProcessRun {
    // -1 when it could not be started or did not exit normally.
    int status = -1;
    // Largest resident set in kilobytes.
    long peakKilobytes = 0;

    static ProcessRun Start(const std::vector<std::string>& args,
                            const std::vector<std::string>& extraEnvironment) {
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (char** e = environ; *e; ++e) envp.push_back(*e);
        for (const std::string& e : extraEnvironment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ProcessRun run;
        if (spawned != 0) return run;
        int raw = 0;
        rusage usage{};
        wait4(pid, &raw, 0, &usage);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.peakKilobytes = usage.ru_maxrss;
        return run;
    }
};
