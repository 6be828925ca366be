#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace zendal::test {

// Runs the built zendal-cli as RunCli does, as the user uid of group gid (the caller must be
// root).
CliResult RunCliAs(uid_t uid, gid_t gid, const std::vector<std::string>& args);
// Whether that user may run the built zendal-cli: every folder on its path must be open to them.
bool CliRunnableAs(uid_t uid, gid_t gid);
// Starts the built zendal-cli with its output thrown away, with environment entries
// ("NAME=VALUE") added, and returns its process id for waitpid.
pid_t StartCli(const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {});

}  // namespace zendal::test
