/*
 * Starts this same executable once per argument list, keeping at most `parallel` children alive.
 * Each child's exit status goes to `done` as it finishes, so reports come in finishing order, not
 * list order. The Windows build quotes the arguments into one command line and waits on process
 * handles. The other build forks, passes argv straight to execv and reaps children with waitpid. A
 * child that cannot be started is reported at once with -1, and the loop moves on.
 */
#include "child_runs.h"

#include <map>

#if defined(_WIN32)
#include <windows.h>

std::string OwnExecutable() {
    // GetModuleFileNameA fills at most MAX_PATH characters, and the count it returns sets the
    // string's length.
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

namespace {
// The command-line quoting that the C runtime's argument parser undoes.
std::string Quoted(const std::string& argument) {
    // Arguments without blanks, tabs or quotes go as they are. An empty argument still gets
    // quotes, so it stays one empty argument.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        // Backslashes are held back until the next character is known. Before a quote they are
        // doubled and one more escapes the quote, so one backslash then a quote becomes three
        // backslashes then a quote. Elsewhere they stay as counted.
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Trailing backslashes are doubled so they do not escape the closing quote: `my dir\` becomes
    // `"my dir\\"`.
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

HANDLE Start(const std::string& program, const std::vector<std::string>& arguments) {
    std::string commandLine = Quoted(program);
    for (const std::string& argument : arguments)
        commandLine += " " + Quoted(argument);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // The program path is given both as the module name and as the first word of the command line;
    // handles are not inherited.
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return nullptr;
    }
    // Only the process handle is needed for waiting, so the thread handle is closed at once.
    CloseHandle(process.hThread);
    return process.hProcess;
}
}  // namespace

void RunChildren(const std::vector<std::vector<std::string>>& argumentLists, int parallel,
                 const std::function<void(std::size_t, int)>& done) {
    const std::string program = OwnExecutable();
    std::vector<HANDLE> running;
    std::vector<std::size_t> indexes;
    std::size_t next = 0;
    while (next < argumentLists.size() || !running.empty()) {
        while (next < argumentLists.size() && static_cast<int>(running.size()) < parallel &&
               running.size() < MAXIMUM_WAIT_OBJECTS) {
            HANDLE child = Start(program, argumentLists[next]);
            if (child == nullptr) {
                done(next++, -1);
                continue;
            }
            running.push_back(child);
            indexes.push_back(next++);
        }
        // With parallel of at least 1, this is reached only when every remaining list failed to
        // start, and the outer test then ends the loop.
        if (running.empty())
            continue;
        const DWORD which = WaitForMultipleObjects(static_cast<DWORD>(running.size()),
                                                   running.data(), FALSE, INFINITE);
        // The signalled index is the finished child's position in running. indexes is kept
        // parallel to running, so the same position gives its list index. A failed wait gives an
        // out-of-range value and ends the run without reporting the remaining children.
        const std::size_t at = which - WAIT_OBJECT_0;
        if (at >= running.size())
            return;
        DWORD status = 0;
        GetExitCodeProcess(running[at], &status);
        CloseHandle(running[at]);
        const std::size_t index = indexes[at];
        // Both vectors are erased at the same position so they stay aligned.
        running.erase(running.begin() + static_cast<long>(at));
        indexes.erase(indexes.begin() + static_cast<long>(at));
        done(index, static_cast<int>(status));
    }
}
#else
#include <sys/wait.h>
#include <unistd.h>

std::string OwnExecutable() {
    char path[4096] = {};
    // readlink adds no terminator, so its returned length sets the string; an error gives an empty
    // path.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

namespace {
// The argv pointers point into program and the argument strings, which the forked child holds in
// its own copy of the parent's memory.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the parent's exit handlers and stdio flushing
        // in the child, and the parent sees status 127.
        _exit(127);
    }
    return child;
}
}  // namespace

void RunChildren(const std::vector<std::vector<std::string>>& argumentLists, int parallel,
                 const std::function<void(std::size_t, int)>& done) {
    const std::string program = OwnExecutable();
    // Maps each running child's pid to the index of its argument list.
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    while (next < argumentLists.size() || !running.empty()) {
        while (next < argumentLists.size() && static_cast<int>(running.size()) < parallel) {
            const pid_t child = Start(program, argumentLists[next]);
            if (child < 0) {
                done(next++, -1);
                continue;
            }
            running[child] = next++;
        }
        if (running.empty())
            continue;
        int status = 0;
        // Waits for any child. A pid not in running is passed over; an error, such as no children
        // left, ends the run.
        const pid_t ended = waitpid(-1, &status, 0);
        auto found = running.find(ended);
        if (found == running.end()) {
            if (ended < 0)
                return;
            continue;
        }
        const std::size_t index = found->second;
        running.erase(found);
        // A child that did not exit normally, for example one killed by a signal, is reported as
        // -1.
        done(index, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
}
#endif
