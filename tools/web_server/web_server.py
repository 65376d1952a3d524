#!/usr/bin/env python3
"""Stands in for the club's web site and the maker's service, on this machine only.

It prints its port, which goes into the settings as the domain "127.0.0.1:<port>". FOLDER holds all its state:

  requests/<n>.json  each request: method, target, headers, query, form fields and files (in base64)
  site/              what a GET fetches; the query is ignored
  behaviour.json     optional, read at each request: "user" and "password" of the account, "answer" in place of the
                     server's own, and "manner": "whole", "pieces", "cut" (stops half way) or "never"
"""
import argparse
import base64
import email.parser
import email.policy
import http.server
import io
import itertools
import json
import pathlib
import sys
import threading
import time
import urllib.parse
import zipfile

DEFAULTS = {'user': 'club', 'password': 'geheim', 'answer': None, 'manner': 'whole'}
PIECES = 4
SERVER_ID = 77


def parse_form(content_type, body):
    """The fields and the files of a multipart body, by name."""
    head = f'Content-Type: {content_type}\r\n\r\n'.encode()
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + body)
    if message.defects or not message.is_multipart():
        raise ValueError(f'no sound multipart body: {message.defects}')
    fields, files = {}, {}
    for part in message.iter_parts():
        name = part.get_param('name', header='content-disposition')
        if part.get_filename() is None:
            fields[name] = part.get_payload(decode=True).decode()
        else:
            files[name] = (part.get_filename(), part.get_payload(decode=True))
    return fields, files


def unpacked(name, content):
    if not name.endswith('.zip'):
        return content
    with zipfile.ZipFile(io.BytesIO(content)) as archive:
        return archive.read(name.removesuffix('.zip') + '.dat')


def answer_upload(script, query, kind, name, content, behaviour):
    if (script, kind) == ('kovelmarerror.php', 'error'):
        return 'Erfolg'
    if (query.get('gqusername'), query.get('gqpassword')) != (behaviour['user'], behaviour['password']):
        return 'Fehler: Anmeldung abgelehnt'
    if (script, kind, name) == ('ergebnisse.php', 'ergebnis', 'export.sql'):
        lines = content.splitlines()
        if lines[:1] != [b'Version: 1.2']:
            return 'Fehler: unbekannte Version'
        return 'Erfolg' if lines[1:2] == [b'delete'] else f'Newtid: {SERVER_ID} Erfolg'
    if (script, kind) == ('putexport.php', 'export'):
        return 'Erfolg' if b'###;u**' in unpacked(name, content) else 'Fehler: keine Turnierdaten'
    return 'Fehler: unbekannter Auftrag'


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    numbers = itertools.count(1)
    folder = None

    def do_GET(self):
        path, _ = self.record()
        site = (self.folder / 'site').resolve()
        file = (site / path.replace('\\', '/').lstrip('/')).resolve()
        if file.is_relative_to(site) and file.is_file():
            self.reply(200, file.read_bytes())
        else:
            self.reply(404, b'Nicht gefunden')

    def do_POST(self):
        body = self.rfile.read(int(self.headers['Content-Length']))
        try:
            fields, files = parse_form(self.headers['Content-Type'], body)
            path, query = self.record(fields, files)
            answer = answer_upload(path.rpartition('/')[2], query, fields['uploadtyp'], *files['file1'],
                                   self.behaviour())
        except (ValueError, KeyError, zipfile.BadZipFile) as error:
            self.reply(400, f'Fehler: {error!r}'.encode())
        else:
            self.reply(200, (self.behaviour()['answer'] or answer).encode())

    def behaviour(self):
        file = self.folder / 'behaviour.json'
        return DEFAULTS | (json.loads(file.read_bytes()) if file.exists() else {})

    def record(self, fields=None, files=None):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        request = {
            'method': self.command, 'target': self.path, 'query': query, 'fields': fields or {},
            'headers': {name.lower(): value for name, value in self.headers.items()},
            'files': {field: {'name': name, 'content': base64.b64encode(content).decode()}
                      for field, (name, content) in (files or {}).items()},
        }
        (self.folder / 'requests' / f'{next(self.numbers):04}.json').write_text(json.dumps(request))
        return urllib.parse.unquote(url.path), query

    def reply(self, status, body):
        manner = self.behaviour()['manner']
        if manner == 'never':
            threading.Event().wait()
        self.send_response(status)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if manner == 'pieces':
            for piece in range(PIECES):
                time.sleep(0.05)
                self.wfile.write(body[len(body) * piece // PIECES:len(body) * (piece + 1) // PIECES])
        else:
            self.wfile.write(body[:len(body) // 2] if manner == 'cut' else body)
        self.close_connection = manner == 'cut'

    def log_message(self, *_):
        """The query holds a password."""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('folder', type=pathlib.Path, metavar='FOLDER')
    parser.add_argument('--port', type=int, default=0)
    arguments = parser.parse_args()
    Handler.folder = arguments.folder
    (arguments.folder / 'requests').mkdir(parents=True, exist_ok=True)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', arguments.port), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_port, flush=True)
    sys.stdin.read()  # It ends with whoever started it.


if __name__ == '__main__':
    main()
