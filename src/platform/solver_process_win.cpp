/*
 * Runs a helper program with two anonymous pipes, one for each direction. start() creates the
 * pipes, lets the program inherit its two ends, and keeps ours together with the process handle.
 * send() writes into the input pipe, while read_more() polls the output pipe until bytes wait
 * there or the deadline is over, and collects them in received_. The destructor closes the input
 * first, which is the program's sign to end, and then waits before it uses force.
 */
#include "platform/api_win.h"
#include "platform/solver_process.h"

#include <thread>
#include <vector>

namespace kovelmar::platform {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct SolverProcess::Handles {
    OwnedHandle process;
    OwnedHandle input;
    OwnedHandle output;
};

namespace {

/// A pipe whose end `ours` stays with us while the other is inherited by the program.
bool make_pipe(OwnedHandle& ours, OwnedHandle& theirs, bool we_write)
{
    // CreatePipe gives both ends the same attributes, so both begin inheritable. Our end loses
    // this again below.
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof(SECURITY_ATTRIBUTES), .bInheritHandle = TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inherited, 0))
        return false;
    ours = own(we_write ? write : read);
    theirs = own(we_write ? read : write);
    return SetHandleInformation(ours.get(), HANDLE_FLAG_INHERIT, 0);
}

} // namespace

std::unique_ptr<SolverProcess> SolverProcess::start(const QString& program)
{
    auto handles = std::make_unique<Handles>();
    OwnedHandle their_input;
    OwnedHandle their_output;
    if (!make_pipe(handles->input, their_input, true) || !make_pipe(handles->output, their_output, false))
        return nullptr;

    // The program inherits its two pipe ends and nothing else, even when another thread starts a program meanwhile.
    HANDLE inherited[] = {their_input.get(), their_output.get()};
    SIZE_T list_size = 0;
    // This call only asks for the size. It reports failure even when it works, so its result is
    // not looked at.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &list_size);
    std::vector<char> list(list_size);
    const auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &list_size))
        return nullptr;
    // The list stores a pointer to the array inherited, not a copy, so the array must live until
    // the list is deleted.
    const bool listed = UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                                  sizeof inherited, nullptr, nullptr);

    STARTUPINFOEXW startup{};
    startup.StartupInfo = {.cb = sizeof(STARTUPINFOEXW), .dwFlags = STARTF_USESTDHANDLES};
    startup.StartupInfo.hStdInput = their_input.get();
    startup.StartupInfo.hStdOutput = their_output.get();
    // Error messages share the output pipe, so read_more() collects them among the answers.
    startup.StartupInfo.hStdError = their_output.get();
    startup.lpAttributeList = attributes;
    PROCESS_INFORMATION started{};
    // The quotes keep a path with spaces in one piece. CreateProcessW may write into the command
    // line, hence a string of our own.
    std::wstring command_line = L'"' + program.toStdWString() + L'"';
    // Inheritance has to be on (TRUE) for the handle list to have an effect: the list narrows what
    // is inherited and does not itself allow it.
    const bool created = listed && CreateProcessW(wide(program), command_line.data(), nullptr, nullptr, TRUE,
                                                  CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                                                  &startup.StartupInfo, &started);
    DeleteProcThreadAttributeList(attributes);
    if (!created)
        return nullptr;
    // The thread handle is not needed, and closing it leaves the program running.
    CloseHandle(started.hThread);
    handles->process = own(started.hProcess);
    return std::unique_ptr<SolverProcess>(new SolverProcess(std::move(handles)));
}

SolverProcess::SolverProcess(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

SolverProcess::~SolverProcess()
{
    handles_->input.reset();
    if (WaitForSingleObject(handles_->process.get(), 2000) != WAIT_OBJECT_0) {
        TerminateProcess(handles_->process.get(), 1);
        // TerminateProcess only begins the ending, so this waits for it, again for at most two
        // seconds.
        WaitForSingleObject(handles_->process.get(), 2000);
    }
}

bool SolverProcess::send(const QByteArray& line)
{
    DWORD written = 0;
    return WriteFile(handles_->input.get(), line.constData(), DWORD(line.size()), &written, nullptr) &&
           written == DWORD(line.size());
}

bool SolverProcess::read_more(Deadline deadline)
{
    // An anonymous pipe cannot be read with a time limit, so it is asked what waits in it.
    DWORD waiting = 0;
    // Once the program has gone and the pipe is empty, the peek fails with waiting still 0, which
    // the check below turns into false. The deadline counts only while the pipe is empty: bytes
    // that already wait are read even after it.
    while (PeekNamedPipe(handles_->output.get(), nullptr, 0, nullptr, &waiting, nullptr) && waiting == 0) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    // ReadFile is asked for no more than is waiting, so it does not block. Of 700 bytes, 512 come
    // now and 188 with the next call.
    char buffer[512];
    DWORD got = 0;
    if (waiting == 0 ||
        !ReadFile(handles_->output.get(), buffer, std::min<DWORD>(waiting, sizeof buffer), &got, nullptr))
        return false;
    received_.append(buffer, qsizetype(got));
    return true;
}

} // namespace kovelmar::platform
