#!/usr/bin/env python3
"""Runs pruv in GUI mode on a virtual X display, driven by a scenario file.

usage: gui_test.py PRUV GUI_DIR WORK_DIR SCENARIO

The GUI script of GUI_DIR sources the scenario (SCENARIO.tcl beside this file),
which drives the window and writes its checks to a report file. This runner
checks the report, the exit status of both processes, the lines on the
standard error stream, that no process is left behind, and converts the
screenshot a scenario takes into a PNG in WORK_DIR.
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ADDRESS = "pruv-support@quorin.org"
BITS = 16  # the long computation: a 16-bit counter, 65536 breadth-first steps


def error_text(n, lines):
    """An error of pruv's row as the message package prints it."""
    return "*** pruv: Error #36.4.%d: \n" % n + "".join("        %s\n" % l for l in lines)


def crash_text(signal_name):
    return error_text(15, ["An internal error occured. Signal %s received, execution aborted."
                           % signal_name, "Please send a bug report to " + ADDRESS])


BROKEN_PIPE = ("*** pruv: Fatal internal error !\n"
               "*** pruv: Process communication problem... " + crash_text(""))


def error17(message):
    return error_text(17, ["GUI Tcl/Tk interpretor error.",
                           "Please send a bug report to %s by sending:" % ADDRESS,
                           '- the result of the call "pruv -info"',
                           "- the following message:", "Interpretor says:",
                           '"%s"' % message, "Thank you."])


# circuit, GUI status, command process status when it outlives the GUI (None:
# it must not), lines expected on stderr, whether the report ends with "done".
SCENARIOS = {
    "basic": ("counter.blif", 0, None, [], True),
    "hostile": ("hostile.blif", 0, None, [], True),
    "abort": ("big.blif", 0, None, [], True),
    "eof": ("counter.blif", 0, None, [crash_text("SIGSEGV")], True),
    "broken_pipe": ("counter.blif", 1, 1, [crash_text("SIGBUS"), BROKEN_PIPE], False),
    "bad_line": ("counter.blif", 1, 0, [error17('invalid command name "NoSuchProcedure"')], False),
    "gui_killed": ("big.blif", -signal.SIGKILL, 1, [BROKEN_PIPE], False),
    "quit_busy": ("counter.blif", 0, None, [], True),
    # PRUV_LIB names a folder without the script: Tk says so, both processes end.
    "missing_script": ("counter.blif", 1, 0, ['couldn\'t read file "%s/pruv-src.tcl"'], False),
}


def big_counter(bits):
    """A counter with enable whose reachable states take 2^bits image steps."""
    lines = [".model big", ".inputs en", ".outputs top"]
    lines += [".latch n%d s%d 0" % (i, i) for i in range(bits)]
    lines += [".names en c0", "1 1"]
    for i in range(bits):
        lines += [".names s%d c%d n%d" % (i, i, i), "10 1", "01 1"]
        lines += [".names s%d c%d c%d" % (i, i, i + 1), "11 1"]
    lines += [".names c%d top" % bits, "1 1", ".end"]
    return "\n".join(lines) + "\n"


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("gui_test: Xvfb is not installed (package xvfb)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    text = b""
    end = time.time() + 30
    while not text.endswith(b"\n") and time.time() < end:
        ready, _, _ = select.select([read_end], [], [], 1)
        if ready:
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            text += chunk
    os.close(read_end)
    if not text.strip():
        server.kill()
        sys.exit("gui_test: Xvfb did not start")
    return server, ":" + text.decode().strip()


def session_processes(sid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rfind(")") + 2:].split()
        if int(fields[3]) == sid:  # zombies too: they are reaped below
            found.append(int(entry))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def main():
    pruv, gui_dir, work, name = sys.argv[1:5]
    circuit, gui_status, child_status, stderr_lines, done = SCENARIOS[name]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for f in ("counter.blif", "hostile.blif"):
        shutil.copy(os.path.join(HERE, "circuits", f), work)
    with open(os.path.join(work, "big.blif"), "w") as f:
        f.write(big_counter(BITS))

    # Orphans of the GUI process (the command process) come back to this process.
    ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    server, display = start_xvfb()
    try:
        return run(pruv, work, name, gui_dir, server, display)
    finally:
        if server.poll() is None:
            server.terminate()
            server.wait()


def run(pruv, work, name, gui_dir, server, display):
    circuit, gui_status, child_status, stderr_lines, done = SCENARIOS[name]
    report = os.path.join(work, "report.txt")
    # The programs keep their models until exit by design: no leak reports.
    asan = os.environ.get("ASAN_OPTIONS", "")
    if name == "missing_script":
        gui_dir = os.path.join(work, "nothing")
        stderr_lines[:] = [stderr_lines[0] % gui_dir]
    env = dict(os.environ, ASAN_OPTIONS=(asan + ":" if asan else "") + "detect_leaks=0",
               DISPLAY=display, PRUV_LIB=gui_dir, PRUV_GUI_REPORT=report,
               PRUV_GUI_TEST=os.path.join(HERE, name + ".tcl"), PRUV_GUI_BITS=str(BITS))
    failures = []
    with open(os.path.join(work, "stdout"), "wb") as out, open(os.path.join(work, "stderr"), "wb") as err:
        gui = subprocess.Popen([pruv, circuit], cwd=work, env=env, stdout=out, stderr=err,
                               start_new_session=True)
        deadline = time.time() + 600
        killed = False
        while gui.poll() is None and time.time() < deadline:
            if name == "gui_killed" and not killed and os.path.exists(report):
                with open(report) as f:
                    if "computing\n" in f.read():
                        os.kill(gui.pid, signal.SIGKILL)
                        killed = True
            time.sleep(0.05)
        if gui.poll() is None:
            failures.append("timed out")
            os.killpg(gui.pid, signal.SIGKILL)
            gui.wait()
        orphans = {}
        end = time.time() + 60
        while time.time() < end:
            try:
                pid, status = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                pid = 0
            if pid and pid != server.pid:
                orphans[pid] = os.waitstatus_to_exitcode(status)
            if not session_processes(gui.pid) and not pid:
                break
            if not pid:
                time.sleep(0.05)
        left = session_processes(gui.pid)
        if left:
            failures.append("processes left behind: %s" % left)
            for pid in left:
                os.kill(pid, signal.SIGKILL)
    if gui.returncode != gui_status:
        failures.append("GUI process status %d, want %d" % (gui.returncode, gui_status))
    statuses = sorted(orphans.values())
    want = [] if child_status is None else [child_status]
    if statuses != want:
        failures.append("command process statuses %s after the GUI, want %s" % (statuses, want))
    with open(os.path.join(work, "stderr"), errors="replace") as f:
        stderr = f.read()
    for line in stderr_lines:
        if line not in stderr:
            failures.append("stderr lacks:\n" + line)
    if not stderr_lines and "*** pruv" in stderr:
        failures.append("unexpected pruv lines on stderr")
    lines = open(report).read().splitlines() if os.path.exists(report) else []
    failures += [l for l in lines if l.startswith("FAIL")]
    if done and (not lines or lines[-1] != "done"):
        failures.append("the scenario did not end")
    if not done and "done" in lines:
        failures.append("the scenario ended though the GUI should have gone")
    if any(l.startswith("screenshot ") for l in lines):
        xwd = os.path.join(work, "window.xwd")
        png = os.path.join(work, "pruv-window.png")
        with open(png, "wb") as f:
            convert = subprocess.run("xwdtopnm %s 2>/dev/null | pnmtopng" % xwd, shell=True, stdout=f)
        size = png_size(png) if convert.returncode == 0 else None
        if not size or size[0] < 300 or size[1] < 300:
            failures.append("no usable screenshot: %s" % (size,))
        else:
            print("screenshot %s (%dx%d)" % (png, size[0], size[1]))
    print("\n".join(lines))
    if failures:
        print("--- stderr:\n" + stderr)
        print("FAILED %s:\n%s" % (name, "\n".join(failures)))
        return 1
    print("passed: %s (%d checks)" % (name, sum(l.startswith("ok ") for l in lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
