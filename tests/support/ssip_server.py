#!/usr/bin/python3
"""A small speech-dispatcher stand-in for tests: speaks SSIP, the service's text protocol, on a
unix socket and records what it is asked to say, one JSON object a line (say, language).

    ssip_server.py SOCKET RECORD [--no-hungarian]

Replies come at once; the events a client asked for (begin and end of speech) come a little
after the reply, as the real service sends them.
"""
import json
import os
import socket
import sys
import threading
import time

EVENT_DELAY = 0.05
VOICES = [("hungarian", "hu", "none"), ("english", "en", "none")]


class Client:
    def __init__(self, conn, number, record, voices):
        self.conn, self.number, self.record, self.voices = conn, number, record, voices
        self.lock = threading.Lock()
        self.language = ""
        self.events = set()
        self.buffer = b""

    def send(self, *lines):
        with self.lock:
            self.conn.sendall(b"".join(line.encode() + b"\r\n" for line in lines))

    def reply(self, code, text, items=()):
        self.send(*[f"{code}-{item}" for item in items], f"{code} {text}")

    def line(self):
        while b"\r\n" not in self.buffer:
            data = self.conn.recv(65536)
            if not data:
                return None
            self.buffer += data
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        return line.decode("utf-8", "replace")

    def later_events(self, message):
        def fire():
            time.sleep(EVENT_DELAY)
            try:
                for code, name in ((701, "BEGIN"), (702, "END")):
                    if name.lower() in self.events:
                        self.send(f"{code}-{message}", f"{code}-{self.number}", f"{code} {name}")
            except OSError:
                pass
        threading.Thread(target=fire, daemon=True).start()

    def speak(self, message):
        self.reply(230, "OK RECEIVING DATA")
        lines = []
        while True:
            line = self.line()
            if line is None or line == ".":
                break
            lines.append(line[1:] if line.startswith("..") else line)
        text = "\n".join(lines).replace("\r", "")
        self.record({"say": text, "language": self.language})
        self.reply(225, "OK MESSAGE QUEUED", [str(message)])
        self.later_events(message)

    def serve(self, next_message):
        while True:
            line = self.line()
            if line is None:
                return
            words = line.split()
            command = [w.upper() for w in words[:3]]
            if not words:
                self.reply(300, "ERR UNKNOWN COMMAND")
            elif command[0] == "SPEAK":
                self.speak(next_message())
            elif command[0] == "QUIT":
                self.reply(231, "HAPPY HACKING")
                return
            elif command[0] in ("CANCEL", "STOP"):
                self.record({"cancel": True})
                self.reply(213 if command[0] == "CANCEL" else 210, "OK " + command[0] + "ED")
            elif command[:2] == ["LIST", "SYNTHESIS_VOICES"]:
                self.reply(249, "OK VOICE LIST SENT", ["\t".join(v) for v in self.voices])
            elif command[:2] == ["LIST", "OUTPUT_MODULES"]:
                self.reply(250, "OK MODULE LIST SENT", ["espeak-ng"])
            elif command[:3] == ["HISTORY", "GET", "CLIENT_ID"]:
                self.reply(245, "OK CLIENT ID SENT", [str(self.number)])
            elif command[0] == "SET" and len(words) >= 4:
                setting = command[2]
                if setting == "LANGUAGE":
                    self.language = words[3]
                elif setting == "NOTIFICATION" and len(words) >= 5:
                    kinds = ["begin", "end", "cancel", "pause", "resume", "index_marks"]
                    chosen = kinds if words[3].lower() == "all" else [words[3].lower()]
                    for kind in chosen:
                        (self.events.add if words[4].lower() == "on" else self.events.discard)(kind)
                codes = {"CLIENT_NAME": 208, "LANGUAGE": 201, "NOTIFICATION": 219, "PRIORITY": 202}
                self.reply(codes.get(setting, 203), "OK " + setting + " SET")
            elif command[0] == "GET":
                self.reply(251, "OK GET RETURNED", ["0"])
            else:
                self.reply(300, "ERR UNKNOWN COMMAND")


def main():
    path, record_path = sys.argv[1], sys.argv[2]
    voices = [v for v in VOICES if "--no-hungarian" not in sys.argv or v[1] != "hu"]
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    record_lock, counter = threading.Lock(), iter(range(1, 1 << 30))
    out = open(record_path, "a", encoding="utf-8")

    def record(entry):
        with record_lock:
            out.write(json.dumps(entry, ensure_ascii=False) + "\n")
            out.flush()

    def next_message():
        with record_lock:
            return next(counter)

    number = 0
    while True:
        conn, _ = server.accept()
        number += 1
        client = Client(conn, number, record, voices)

        def run(c=client):
            try:
                c.serve(next_message)
            except OSError:
                pass
            finally:
                c.conn.close()
        threading.Thread(target=run, daemon=True).start()


if __name__ == "__main__":
    main()
