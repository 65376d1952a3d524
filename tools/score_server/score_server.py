#!/usr/bin/env python3
"""Stands in for the external score server, for the group that the registry names. See docs/phones.md.

usage: score_server.py DATA_FOLDER logon      adds a registry row for table 1
       score_server.py DATA_FOLDER round N    keys a result for every open board of that round
       score_server.py DATA_FOLDER round N BOARD CONTRACT RESULT SCORE
                                              the same, but keys what is given at the first table of that board,
                                              for teams in its home half
       score_server.py DATA_FOLDER correct N BOARD CONTRACT RESULT SCORE
                                              keys that again over what the first table of that board keyed
       score_server.py DATA_FOLDER news       prints the clock row's time and news

It shares no code with Kovelmar: the few lines of DBF that it needs are below.
"""
import fcntl
import os
import struct
import sys
from pathlib import Path

HEADER_LOCK = 0x7FFFFFFE
CLOCK_ROW = 255
TEAMS = 2


class Table:
    """Reads records, changes single fields in place and appends, beside another program that does the same."""

    def __init__(self, path):
        self.file = os.open(path, os.O_RDWR)
        fcntl.flock(self.file, fcntl.LOCK_SH)
        self.start, self.size = struct.unpack('<HH', os.pread(self.file, 4, 8))
        self.fields = {}
        header, offset = os.pread(self.file, self.start, 0), 1
        for at in range(32, self.start, 32):
            if header[at] == 0x0D:
                break
            name, kind, width = header[at:at + 11].split(b'\0')[0].decode().lower(), chr(header[at + 11]), header[at + 16]
            self.fields[name] = kind, offset, width
            offset += width

    def count(self):
        return struct.unpack('<I', os.pread(self.file, 4, 4))[0]

    def decode(self, record, name):
        kind, offset, width = self.fields[name]
        raw = record[offset:offset + width]
        if kind == 'I':
            return struct.unpack('<i', raw)[0]
        return int(float(raw.strip() or 0)) if kind == 'N' else raw.decode('cp1252', 'replace').rstrip(' ')

    def encode(self, name, value):
        kind, _, width = self.fields[name]
        if kind == 'I':
            return struct.pack('<i', value or 0)
        if kind == 'T':
            return bytes(width)
        text = ('' if value is None else str(value)).encode('cp1252')
        return text.rjust(width) if kind == 'N' else text.ljust(width)

    def rows(self):
        for index in range(self.count()):
            record = os.pread(self.file, self.size, self.start + index * self.size)
            if record[:1] != b'*':
                yield {'index': index, **{name: self.decode(record, name) for name in self.fields}}

    def change(self, row, **values):
        for name, value in values.items():
            os.pwrite(self.file, self.encode(name, value), self.start + row['index'] * self.size + self.fields[name][1])

    def append(self, **values):
        record = b' ' + b''.join(self.encode(name, values.get(name)) for name in self.fields)
        fcntl.lockf(self.file, fcntl.LOCK_EX, 1, HEADER_LOCK)
        count = self.count()
        os.pwrite(self.file, record + b'\x1a', self.start + count * self.size)
        os.pwrite(self.file, struct.pack('<I', count + 1), 4)
        fcntl.lockf(self.file, fcntl.LOCK_UN, 1, HEADER_LOCK)


class Server:
    def __init__(self, folder):
        self.folder = Path(folder, 'turniere')
        self.registry = self.open('tables')
        self.clock = next(row for row in self.registry.rows() if row['tablenum'] == CLOCK_ROW)
        groups = [row for row in self.open('turnier').rows() if row['zumturnier'] == self.clock['zumturnier']]
        self.group = next(row for row in groups if row['id'] == self.clock['turnierid'])
        self.section = ord(self.group['gruppe']) - ord('A') + 1
        self.session_key = min(row['id'] for row in groups if row['durchgang'] == self.group['durchgang'])

    def open(self, name):
        return Table(self.folder / f'{name}.dbf')

    def logon(self):
        self.registry.append(turnierid=self.group['id'], zumturnier=self.clock['zumturnier'], tablenum=1, ip='127.0.0.1')

    def news(self):
        print(self.clock['client'], self.clock['news'], sep='\n', end='')

    def round(self, number, *given):
        self.key(int(number), given, again=False)

    def correct(self, number, board, contract, result, score):
        self.key(int(number), (board, contract, result, score), again=True)

    def key(self, number, given, again):
        """Keys the open boards of the round, or `again` only the given one, as the server writes a phone's result."""
        scores, queue = self.open(f'play_{self.session_key}'), self.open('newscores')
        key = self.key_halves if self.group['t_form'] == TEAMS else self.key_board
        given_board = int(given[0]) if given else 0
        for row in scores.rows():
            if row['section'] == self.section and row['board'] > 0:
                played = given[1:] if row['board'] == given_board else ()
                if again and (not played or self.sits_out(row)):
                    continue
                for north_south, east_west in key(scores, row, number, again, *played):
                    given_board = 0 if played else given_board
                    queue.append(id=row['id'], turnierid=self.group['id'], board=row['board'], round=number,
                                 section=self.section, pairns=north_south, pairew=east_west, processed='F')

    def sits_out(self, row):
        """Whether the row is of the absent pair, whose table has no phone."""
        return self.group['t_form'] != TEAMS and self.group['aussetzp'] in (row['pairns'], row['pairew'])

    @staticmethod
    def key_board(scores, row, number, again, contract='1 SA', result='+1', score=120):
        if row['round'] == number and (again or row['status'] == '--'):
            scores.change(row, ns_ew='N', contract=contract, result=result, resval_ns=int(score), status='ok')
            yield row['pairns'], row['pairew']

    @staticmethod
    def key_halves(scores, row, number, again, contract='1 SA', result='+2', score=150):
        """The home team makes two overtricks at its table, the visitors none at theirs."""
        if row['runde'] == number and (again or not row['contract_h']):
            scores.change(row, ns_ew_h='N', result_h=result, resval_h=int(score), contract_h=contract)
            yield row['home_ns'], row['visit_ew']
        if row['rueckru'] == number and not row['contract_v'] and not again:
            scores.change(row, ns_ew_v='N', result_v='=', resval_v=90, contract_v='1 SA')
            yield row['visit_ns'], row['home_ew']


if len(sys.argv) < 3 or sys.argv[2] not in ('logon', 'news', 'round', 'correct'):
    sys.exit(__doc__)
getattr(Server(sys.argv[1]), sys.argv[2])(*sys.argv[3:])
