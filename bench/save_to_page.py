#!/usr/bin/env python3
"""How long a save takes to reach the live pages of quorvane --serve.

save_to_page.py PROGRAM EVENT_FILE [SAVES]

Serves a copy of EVENT_FILE (for the largest event, the file
`bench_pages --largest-event-file=FILE` writes) on 127.0.0.1, then replaces it SAVES times
by a rename, as the program's own save does, each time with the event renamed, and reports the
time from the rename until "/" shows the new name, and then the time of the first "/pair/1" of
that version, which is made on that request.
"""
import os
import subprocess
import sys
import tempfile
import time
import urllib.request

PORT = 18222


def fetch(path):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{PORT}{path}", timeout=5) as answer:
            return answer.read()
    except OSError:
        return b""


def wait_for(text, limit):
    start = time.monotonic()
    while text not in fetch("/"):
        if time.monotonic() - start > limit:
            return None
        time.sleep(0.01)
    return time.monotonic() - start


def main():
    program, source = sys.argv[1], sys.argv[2]
    saves = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    original = open(source, "rb").read()
    name = original.split(b"\r\n", 1)[0]
    with tempfile.TemporaryDirectory() as folder:
        served = os.path.join(folder, "Swiss001.sbk")
        open(served, "wb").write(original)
        server = subprocess.Popen(
            [program, "--serve", "--local", "--port", str(PORT), served],
            stdout=subprocess.DEVNULL)
        try:
            started = wait_for(name, 60)
            print(f"first pages after start: {started:.3f} s")
            for i in range(saves):
                renamed = f"Renamed Swiss {i}".encode()
                open(served + ".new", "wb").write(original.replace(name, renamed, 1))
                os.replace(served + ".new", served)
                shown = wait_for(renamed, 20)
                begun = time.monotonic()
                pair = fetch("/pair/1")
                print(f"save {i + 1}: on / after {shown:.3f} s; first /pair/1 "
                      f"{time.monotonic() - begun:.3f} s, of this save: {renamed in pair}")
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
