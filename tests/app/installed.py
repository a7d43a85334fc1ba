"""What the installed-program tests share: an install into a fresh prefix, the files it
must hold, the desktop entry as a launcher reads it, and waiting with a deadline."""
import os
import shlex
import subprocess
import time
import zlib

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def expected_files(app_id):
    """Every file an install holds, relative to its prefix."""
    files = {
        'bin/numerion',
        f'share/applications/{app_id}.desktop',
        f'share/metainfo/{app_id}.metainfo.xml',
        'share/doc/numerion/copyright',
        'share/doc/numerion/changelog.gz',
        'share/man/man1/numerion.1.gz',
    }
    files |= {f'share/icons/hicolor/{n}x{n}/apps/{app_id}.png' for n in ICON_SIZES}
    return files


def install(cmake, build, prefix):
    subprocess.run([cmake, '--install', build, '--prefix', prefix],
                   check=True, stdout=subprocess.DEVNULL)


def files_under(root):
    return {os.path.relpath(os.path.join(d, f), root)
            for d, _, names in os.walk(root) for f in names}


def desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('['):
                group = line[1:-1]
            elif group == 'Desktop Entry':
                key, _, value = line.partition('=')
                keys[key.strip()] = value.strip()
    return keys


def exec_argv(entry):
    """The command a launcher runs for the entry: Exec split as the desktop's rules quote
    it, its field codes left out (nothing is opened with it)."""
    return [a for a in shlex.split(entry['Exec']) if not (len(a) == 2 and a[0] == '%')]


def wait_for(what, predicate, seconds=30, step=0.05):
    """The predicate's first true value, or AssertionError once the deadline passes."""
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f'no {what} within {seconds} s')
        time.sleep(step)


def png_header(path):
    """Width, height and colour type of a PNG file."""
    with open(path, 'rb') as f:
        head = f.read(26)
    assert head[:8] == b'\x89PNG\r\n\x1a\n' and head[12:16] == b'IHDR', path
    return int.from_bytes(head[16:20], 'big'), int.from_bytes(head[20:24], 'big'), head[25]


def top_left_alpha(path):
    """The alpha of an 8-bit RGBA PNG's top left pixel. The first pixel of the first row is
    stored as it is whatever the row's filter, so no unfiltering is needed."""
    with open(path, 'rb') as f:
        data = f.read()
    at, idat = 8, b''
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], 'big')
        if data[at + 4:at + 8] == b'IDAT':
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    return zlib.decompressobj().decompress(idat, 8)[4]
