"""Fills a template through LibreOffice. The one argument is a folder that holds job.json; answer.json is put there."""
import contextlib
import json
import subprocess
import sys
import time
import uuid
from pathlib import Path

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

START_SECONDS = 60


def properties(**values):
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


def connect(address, office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
    deadline = time.monotonic() + START_SECONDS
    while office.poll() is None and time.monotonic() < deadline:
        try:
            context = resolver.resolve(f'uno:{address}StarOffice.ComponentContext')
            return context.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', context)
        except NoConnectException:
            time.sleep(0.1)
    raise TimeoutError('LibreOffice did not start')


@contextlib.contextmanager
def private_office(folder):
    """An instance with a profile of its own, which leaves alone whatever the user has open."""
    address = f'pipe,name=kovelmar{uuid.uuid4().hex};urp;'
    profile = (folder / 'profile').as_uri()
    office = subprocess.Popen(
        ['soffice', '--headless', '--norestore', f'--accept={address}', f'-env:UserInstallation={profile}'])
    try:
        desktop = connect(address, office)
        try:
            yield desktop
        finally:
            with contextlib.suppress(Exception):  # It may hang up before it has answered.
                desktop.terminate()
                office.wait(timeout=10)
    finally:
        office.terminate()


def fill(desktop, job):
    try:
        book = desktop.loadComponentFromURL(Path(job['template']).as_uri(), '_blank', 0,
                                            properties(Hidden=True, AsTemplate=True))
        sheets = book.Sheets
    except Exception:
        return {'outcome': 'template_unreadable'}
    try:
        for name, row, column, value in job['cells']:
            if not sheets.hasByName(name):
                return {'outcome': 'sheet_missing', 'sheet': name}
            cell = sheets.getByName(name).getCellByPosition(column - 1, row - 1)
            (cell.setString if isinstance(value, str) else cell.setValue)(value)
        book.calculateAll()
        book.storeToURL(Path(job['target']).as_uri(), properties(FilterName='MS Excel 97'))
        return {'outcome': 'saved'}
    except Exception:
        return {'outcome': 'not_saved'}
    finally:
        book.close(True)


def main(folder):
    job = json.loads((folder / 'job.json').read_bytes())
    with private_office(folder) as desktop:
        (folder / 'answer.json').write_text(json.dumps(fill(desktop, job)))


main(Path(sys.argv[1]))
