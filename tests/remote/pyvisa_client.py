#!/usr/bin/env python3
"""A real VISA client (Debian's PyVISA with its pure-Python backend) against the program's
instrument server: the window is started offscreen with --remote on a free port, and the
client asks who it is, sets a value without a monitor, reads the error queue, and sends a line
far too long for the server, which must keep the connection."""
import os
import socket
import subprocess
import sys
import tempfile
import time

import pyvisa


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(port, process, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise SystemExit("the program ended before its server listened")
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return
        except OSError:
            time.sleep(0.1)
    raise SystemExit("the server did not listen within %d s" % seconds)


def expect(what, got, wanted):
    if got != wanted:
        raise SystemExit("%s: got %r, wanted %r" % (what, got, wanted))
    print("ok: %s: %r" % (what, got))


def main():
    program = sys.argv[1]
    version = subprocess.run([program, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    port = free_port()
    with tempfile.TemporaryDirectory() as home:
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home,
                           QT_QPA_PLATFORM="offscreen", LUMETRA_PORTS="")
        process = subprocess.Popen([program, "--remote=%d" % port], env=environment)
        try:
            wait_for_port(port, process)
            manager = pyvisa.ResourceManager("@py")
            instrument = manager.open_resource(
                "TCPIP::127.0.0.1::%d::SOCKET" % port, read_termination="\n",
                write_termination="\n", timeout=10000)
            identity = instrument.query("*IDN?").split(",")
            expect("*IDN? names the program", identity[1], "PC-LUMETRA")
            expect("*IDN? gives the program's version", identity[3], version)
            instrument.write("SENS:WAV 532")
            expect("a setting without a monitor", instrument.query("SYST:ERR?"),
                   '-221,"Settings conflict; No monitor is connected."')
            instrument.write("X" * 10000)
            expect("an over-long line", instrument.query("SYSTem:ERRor?"),
                   '-100,"Command error; a line longer than 4096 bytes was discarded"')
            expect("the queue is empty again", instrument.query("syst:err?"), '0,"No error"')
            instrument.close()
            manager.close()
        finally:
            process.terminate()
            try:
                process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                process.kill()
                raise SystemExit("the program did not end on SIGTERM")


if __name__ == "__main__":
    main()
