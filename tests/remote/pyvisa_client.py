#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real VISA client (Debian's PyVISA with its pure-Python backend) against the program's
instrument server: the window is started offscreen with --remote on a free port, and the
client asks who it is, sets a value without a monitor, reads the error queue, and sends a line
far too long for the server, which must keep the connection. Then, with the simulated monitor
on a pseudo-terminal, it has the window connect, sets a value, reads the latest reading, and
takes 1,000 readings through DATA?, every one once."""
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


def take_readings(instrument, wanted):
    """Asks DATA? until `wanted` readings came; checks that their numbers follow on."""
    values = []
    expected_first = None
    deadline = time.monotonic() + 60
    while len(values) < wanted:
        if time.monotonic() > deadline:
            raise SystemExit("only %d readings within a minute" % len(values))
        fields = instrument.query("DATA?").split(",")
        first, lost = int(fields[0]), int(fields[1])
        if expected_first is not None and first != expected_first:
            raise SystemExit("DATA? went on at %d instead of %d" % (first, expected_first))
        if lost != 0:
            raise SystemExit("DATA? reports %d readings lost" % lost)
        values += [float(v) for v in fields[2:]]
        expected_first = first + len(fields) - 2
        time.sleep(0.05)
    return values


def main():
    program = sys.argv[1]
    simulator = sys.argv[2]
    version = subprocess.run([program, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    # --version says 2.0.0; *IDN? gives the program's display form of it, 2.00.00.
    major, minor, patch = (int(part) for part in version.split("."))
    version = "%d.%02d.%02d" % (major, minor, patch)
    port = free_port()
    with tempfile.TemporaryDirectory() as home:
        link = os.path.join(home, "meter")
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home,
                           QT_QPA_PLATFORM="offscreen", LUMETRA_PORTS=link)
        process = subprocess.Popen([program, "--remote=%d" % port], env=environment)
        meter = None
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

            # The meter plugged in: the window connects when the script asks it to.
            meter = subprocess.Popen([simulator, "--head", "thermal", "--level", "0.25",
                                      "--rate", "400", "--link", link],
                                     stdout=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while not os.path.exists(link) and time.monotonic() < deadline:
                time.sleep(0.05)
            instrument.write("SYST:CONN ON")
            expect("the window connected", instrument.query("SYST:CONN?"), "1")
            expect("*IDN? names the head's serial number",
                   instrument.query("*IDN?").split(",")[2], "123456")
            instrument.write("SENS:WAV 532")
            expect("a setting the window took", instrument.query("SENS:WAV?"), "532")
            latest = instrument.query("FETC?")
            value, unit = latest.split(" ")
            expect("FETCh? gives a unit", unit, "W")
            if not 0.2 < float(value) < 0.3:
                raise SystemExit("FETCh? gave %r for a level of 0.25 W" % latest)
            print("ok: FETCh?: %r" % latest)
            readings = take_readings(instrument, 1000)
            if not all(0.2 < v < 0.3 for v in readings):
                raise SystemExit("DATA? gave values away from the level: %r" % readings[:20])
            print("ok: %d readings through DATA?, none lost" % len(readings))
            expect("no error on the way", instrument.query("SYST:ERR?"), '0,"No error"')
            instrument.close()
            manager.close()
        finally:
            if meter is not None:
                meter.terminate()
                meter.wait(timeout=10)
            process.terminate()
            try:
                process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                process.kill()
                raise SystemExit("the program did not end on SIGTERM")


if __name__ == "__main__":
    main()
