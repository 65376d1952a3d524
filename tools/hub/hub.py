#!/usr/bin/env python3
"""Stands in for the phones' hub on a pseudo-terminal. See docs/phones.md.

The first line of output is the value for KOVELMAR_SERIAL_PORTS: a port that stays silent, then the hub's. Each message
from Kovelmar follows as a line of JSON. Commands are read from the input:

    send TEXT    sends the text as one burst
    split TEXT   the same, a few bytes at a time
    round N      keys a result for every open board of that round
"""
import json
import os
import select
import subprocess
import sys
import time
import tty

# Runs the scripts as a phone's browser would, and prints the variables they leave.
EVALUATE = """
const variables = {};
require('vm').runInNewContext(require('fs').readFileSync(0, 'utf8'), variables);
console.log(JSON.stringify(variables));
"""
# The hub speaks bytes, one for each character, and lists a network under the bytes that its router sends: these days
# mostly UTF-8.
NETWORKS = b'2 networks found\r\n1: Clubheim\r\n2: ' + 'Café Süd'.encode() + b'\r\nscan done'
ID, STATUS = 9, 10  # places in a result row


def characters(data):
    """Bytes as the hub takes them: one character each, whatever they would mean in UTF-8."""
    return data.decode('latin-1')


def open_port():
    ours, theirs = os.openpty()
    tty.setraw(theirs)
    return ours, os.ttyname(theirs)


class Hub:
    def __init__(self, port):
        self.port = port
        self.waiting = b''
        self.script = b''
        self.event = {}

    def report(self, kind, **details):
        print(json.dumps({'kind': kind, **details}), flush=True)

    def send(self, data):
        os.write(self.port, data)

    def take(self, length):
        if length <= 0 or len(self.waiting) < length:
            return None
        message, self.waiting = self.waiting[:length], self.waiting[length:]
        return message

    def next_message(self):
        for start, length in (b'??', 2), (b'BEESP32WL1', 10), (b'BEESP32WLCL', 75), (b'HP', 6):
            if self.waiting.startswith(start):
                return self.take(length)
        for start, end in (b'JT', b'%'), (b'JK', b'%'), (b'RT', b'#'):
            if self.waiting.startswith(start):
                return self.take(self.waiting.find(end) + 1)
        if self.waiting.startswith(b'BEESP32WLAP') and len(self.waiting) > 43:
            return self.take(len(self.waiting))
        return None

    def receive(self):
        self.waiting += os.read(self.port, 65536)
        while message := self.next_message():
            self.answer(message)

    def answer(self, message):
        if message == b'??':
            self.send(b'kvESP32 Warte auf Turnier')
        elif message == b'BEESP32WL1':
            self.send(NETWORKS)
        elif message.startswith(b'BEESP32WLCL'):
            self.report('join', ssid=characters(message[11:43]).rstrip(), password=characters(message[43:]).rstrip())
            self.send(b'WSverbunden IP=192.168.178.20# mDNS responder started')
        elif message.startswith(b'BEESP32WLAP'):
            self.report('access_point', password=characters(message[11:43]).rstrip(), ip=characters(message[43:]))
            self.send(b'WSAP-Mode IP=' + message[43:] + b'# mDNS responder started')
        elif message.startswith(b'HP'):
            self.report('header', bytes=list(message[2:]))
        elif message.startswith(b'RT'):
            self.report('time', seconds=int(message[2:-1]))
        else:
            self.evaluate(message)

    def evaluate(self, message):
        is_description = message.startswith(b'JT')
        self.script = (b'' if is_description else self.script) + message[2:-1]
        run = subprocess.run(['node', '-e', EVALUATE], input=self.script, capture_output=True, check=True)
        self.event = json.loads(run.stdout)
        self.report('description' if is_description else 'correction', **self.event)

    def key_round(self, number):
        for row in self.event['m'][number][1:]:
            if row[STATUS] == '--':
                score = 90 + 30 * (row[ID] % 3)
                result = f'+{row[ID] % 3}' if row[ID] % 3 else '='
                self.send(f"KV##update res_a set ns_ew='N', contract='1 SA', result='{result}', resval_ns={score}, "
                          f"resval_ew={-score}, status='ok' where id={row[ID]}".encode())

    def obey(self, line):
        """Takes the line as bytes, so that `send` passes on exactly what was typed."""
        command, _, rest = line.partition(b' ')
        if command == b'send':
            self.send(rest)
        elif command == b'split':
            for start in range(0, len(rest), 16):
                self.send(rest[start:start + 16])
                time.sleep(0.002)
        elif command == b'round':
            self.key_round(int(rest))
        else:
            print(__doc__, file=sys.stderr)


def main():
    _, silent_name = open_port()
    port, name = open_port()
    print(f'{silent_name}=USB-SERIAL CH340;{name}=Silicon Labs CP210x', flush=True)

    hub = Hub(port)
    commands = open(0, 'rb', buffering=0)
    while True:
        ready, _, _ = select.select([port, commands], [], [])
        if port in ready:
            hub.receive()
        if commands in ready:
            line = commands.readline()
            if not line:
                return
            hub.obey(line.strip())


main()
