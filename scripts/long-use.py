"""Drives the real window under Xvfb with random input for a long time.

Random keys (menus' access keys and shortcuts among them), clicks, drags and
clipboard texts go to the program, started on each sample design in turn.
A crash (death by a signal) or a hang (busy without a pause for two minutes)
fails the check; an exit the user asked for (File > Exit) starts it again.
At the end a fresh window opens a sample, saves it with File > Save As, and
the command line must open what it wrote. Run through scripts/long-use.sh.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

KEYS = (["Tab", "shift+Tab", "Return", "Escape", "BackSpace", "Delete", "Up", "Down", "Left",
         "Right", "Page_Up", "Page_Down", "Home", "End", "space", "F1", "ctrl+z", "ctrl+y",
         "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+shift+c", "ctrl+shift+v", "ctrl+n", "ctrl+s",
         "alt+f", "alt+e", "alt+d", "alt+w", "alt+t", "alt+h", "alt+i", "alt+c", "alt+r"]
        + list("0123456789.-/,ERLabcxyz"))
CLIPBOARD_PIECES = ["0", "100", "10.5", "1-1/16", "7/16\"", "5280", "5281", "-3", "1e9", "x",
                    "\t", "\n", "\r\n", ",", "\"", "Station\tElevation", "\x1b[2J", "\u00e9",
                    "99999999999999999999", "", " "]


def sh(cmd, env, **kw):
    return subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, **kw)


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except OSError:
        return None


def window_of(pid, env):
    out = sh(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."], env).stdout
    ids = out.split()
    return ids[-1] if ids else None


def start(program, design, env):
    proc = subprocess.Popen([program, design], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    time.sleep(3)
    sh(["xdotool", "key", "space"], env)  # past the splash
    time.sleep(2)
    return proc


def random_action(rng, env):
    kind = rng.random()
    if kind < 0.55:
        sh(["xdotool", "key", "--clearmodifiers", rng.choice(KEYS)], env)
    elif kind < 0.75:
        sh(["xdotool", "mousemove", str(rng.randrange(1024)), str(rng.randrange(768)),
            "click", rng.choice(["1", "1", "1", "3"])], env)
    elif kind < 0.85:
        x, y = rng.randrange(1024), rng.randrange(768)
        sh(["xdotool", "mousemove", str(x), str(y), "mousedown", "1",
            "mousemove", str(rng.randrange(1024)), str(rng.randrange(768)), "mouseup", "1"], env)
    elif kind < 0.93:
        text = "".join(rng.choice(CLIPBOARD_PIECES) for _ in range(rng.randrange(1, 40)))
        # xclip stays behind to serve the clipboard: nothing may wait on its output.
        subprocess.run(["xclip", "-selection", "clipboard"], env=env, input=text, text=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        sh(["xdotool", "type", "--delay", "5", "".join(rng.choice("0123456789.,-ERx\t")
                                                       for _ in range(rng.randrange(1, 8)))], env)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--minutes", type=float, default=30)
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--cli", required=True)
    ap.add_argument("--designs", required=True)
    args = ap.parse_args()
    print(f"long-use check: seed {args.seed}, {args.minutes} minutes", flush=True)
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="ridaraz-long-use-")
    samples = []
    for name in sorted(os.listdir(args.designs)):
        if name.rsplit(".", 1)[-1] in ("PFD", "CSD", "DSD", "CSH", "XFD"):
            shutil.copy(os.path.join(args.designs, name), work)
            samples.append(os.path.join(work, name))
    display = ":%d" % (90 + os.getpid() % 50)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, HOME=work, XDG_CONFIG_HOME=work + "/config",
               XDG_STATE_HOME=work + "/state", XDG_DATA_HOME=work + "/data", QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    time.sleep(2)
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL) if shutil.which("openbox") else None
    failures, actions, starts = [], 0, 0
    end = time.time() + args.minutes * 60
    try:
        proc = None
        busy_since = None
        last_ticks, last_time = None, None
        while time.time() < end and not failures:
            if proc is None or proc.poll() is not None:
                if proc is not None and proc.returncode < 0:
                    failures.append(f"crash: signal {-proc.returncode} after {actions} actions")
                    break
                design = rng.choice(samples)
                proc = start(args.program, design, env)
                starts += 1
                last_ticks, last_time, busy_since = cpu_ticks(proc.pid), time.time(), None
            for _ in range(20):
                random_action(rng, env)
                actions += 1
                time.sleep(0.02)
            # Busy without a pause for two minutes: a hang.
            ticks, now = cpu_ticks(proc.pid), time.time()
            if ticks is not None and last_ticks is not None:
                busy = (ticks - last_ticks) / 100.0 > 0.9 * (now - last_time)
                busy_since = (busy_since or last_time) if busy else None
                if busy_since and now - busy_since > 120:
                    failures.append(f"hang: busy for {now - busy_since:.0f} s after {actions} actions")
            last_ticks, last_time = ticks, now
        if proc is not None and proc.poll() is None:
            proc.kill()
            proc.wait()
        if not failures:
            # The end: a fresh window saves a sample with File > Save As.
            saved = os.path.join(work, "after-long-use.PFD")
            proc = start(args.program, samples[0], env)
            # File > Save As by its access keys.
            for key in ["Escape", "Escape", "alt+f", "a"]:
                sh(["xdotool", "key", key], env)
                time.sleep(1)
            sh(["xdotool", "key", "ctrl+a"], env)
            sh(["xdotool", "type", "--delay", "20", saved], env)
            sh(["xdotool", "key", "Return"], env)
            time.sleep(3)
            proc.kill()
            proc.wait()
            check = subprocess.run([args.cli, "export", saved, os.path.join(work, "check.csv")],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if not os.path.exists(saved) or check.returncode not in (0, 1):
                failures.append(f"File > Save As gave no file the command line opens "
                                f"(exit {check.returncode}: {check.stderr.strip()})")
            else:
                print(f"File > Save As wrote {os.path.getsize(saved)} bytes; "
                      f"ridaraz-cli export: exit {check.returncode}", flush=True)
    finally:
        # The xclip left behind ends with the display.
        if wm:
            wm.kill()
        xvfb.kill()
    print(f"{actions} actions, {starts} starts of the window, seed {args.seed}")
    for failure in failures:
        print("FAILED: " + failure)
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
        print("long-use check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
