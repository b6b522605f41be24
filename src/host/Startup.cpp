// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Startup.h"

#include <pthread.h>

#include <cstring>
#include <exception>

namespace vantrel {

namespace {

// State shared by the two threads: the calling thread fills in the builder and reads the result
// only after pthread_join, so the two never touch it at the same time.
struct StartupJob {
    const DescriptionBuilder* build;
    std::optional<AppDescription> result;  // empty when the builder failed
};

void* runStartupJob(void* arg) {
    auto* job = static_cast<StartupJob*>(arg);
    pthread_setname_np(pthread_self(), "vantrel-startup");
    try {
        // A builder that throws leaves the result empty, and runApplication reports that as a
        // failed creation.
        job->result = (*job->build)();
    } catch (...) {
        job->result.reset();
    }
    return nullptr;
}

}  // namespace

int runApplication(const DescriptionBuilder& build, const ShellRunner& runShell, std::ostream& errors) {
    // The job lives on the calling thread's stack and must outlive the new thread; the join below
    // guarantees that.
    StartupJob job{&build, std::nullopt};

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // If the stack size is refused, pthread_create is skipped and this error number goes into the
    // message instead.
    int status = pthread_attr_setstacksize(&attributes, kStartupStackSize);
    pthread_t thread{};
    if (status == 0) status = pthread_create(&thread, &attributes, &runStartupJob, &job);
    // Destroyed on both paths; destroying the attributes does not affect a thread already created
    // from them.
    pthread_attr_destroy(&attributes);
    if (status != 0) {
        errors << "unable to create thread with 8MiB stack: " << std::strerror(status) << '\n';
        return kExitFailure;
    }
    pthread_join(thread, nullptr);

    if (!job.result) {
        errors << "error: the generated application context failed during creation\n";
        return kExitFailure;
    }

    // Moved out of the job so the shell gets the description on the calling thread.
    const AppDescription app = std::move(*job.result);
    if (auto failure = runShell(app)) {
        errors << "error while running application: " << *failure << '\n';
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace vantrel
