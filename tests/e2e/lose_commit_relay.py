#!/usr/bin/env python3
"""A station's road to the test server on which one commit's answer is lost.

Listens on 127.0.0.1 (a free port, written to PORT_FILE) and passes every connection to the
server on SERVER_PORT both ways. While ARM_FILE exists, the next COMMIT that a connection sends
after the text ARM_FILE holds (any case; empty: any statement) goes to the server, and what the
server answers is dropped: the client's side of that connection is reset instead, so the
server has committed and the station does not know it. The file is removed then; connections
opened later pass as before.

Stops after LIFETIME seconds, or once the script that started it has ended.
Usage: lose_commit_relay.py SERVER_PORT ARM_FILE PORT_FILE [LIFETIME]
"""
import os
import selectors
import socket
import struct
import sys
import time


class Pair:
    def __init__(self, client, server):
        self.client = client
        self.server = server
        self.primed = False   # the armed text was sent on this connection
        self.losing = False   # its COMMIT went out: the server's answer is lost

    def close(self, selector, reset_client=False):
        if reset_client:
            self.client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        for end in (self.client, self.server):
            try:
                selector.unregister(end)
            except (KeyError, ValueError):
                pass
            end.close()


def armed_text(arm_file):
    try:
        with open(arm_file, "rb") as armed:
            return armed.read().strip().lower()
    except FileNotFoundError:
        return None


def from_client(pair, data, arm_file):
    """Forwards what the client sent; marks the pair losing at the armed COMMIT."""
    text = armed_text(arm_file)
    if text is not None and not pair.losing:
        sent = data.lower()
        start = 0
        if not pair.primed:
            at = sent.find(text)
            if at >= 0:
                pair.primed = True
                start = at + len(text)
        if pair.primed and sent.find(b"commit", start) >= 0:
            pair.losing = True
            os.remove(arm_file)
    pair.server.sendall(data)


def main():
    server_port = int(sys.argv[1])
    arm_file = sys.argv[2]
    port_file = sys.argv[3]
    lifetime = float(sys.argv[4]) if len(sys.argv) > 4 else 300
    parent = os.getppid()
    ends = time.monotonic() + lifetime

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    with open(port_file + ".part", "w") as written:
        written.write(str(listener.getsockname()[1]))
    os.replace(port_file + ".part", port_file)

    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ, None)
    while time.monotonic() < ends and os.getppid() == parent:
        for key, _ in selector.select(timeout=0.5):
            if key.data is None:
                client, _ = listener.accept()
                try:
                    server = socket.create_connection(("127.0.0.1", server_port), timeout=5)
                except OSError:
                    client.close()
                    continue
                server.settimeout(None)
                pair = Pair(client, server)
                selector.register(client, selectors.EVENT_READ, (pair, True))
                selector.register(server, selectors.EVENT_READ, (pair, False))
                continue
            pair, is_client = key.data
            try:
                data = key.fileobj.recv(65536)
            except OSError:
                data = b""
            if not data:
                pair.close(selector)
                continue
            try:
                if is_client:
                    from_client(pair, data, arm_file)
                elif pair.losing:
                    # The server committed and answered: the answer goes nowhere.
                    pair.close(selector, reset_client=True)
                else:
                    pair.client.sendall(data)
            except OSError:
                pair.close(selector)


if __name__ == "__main__":
    main()
