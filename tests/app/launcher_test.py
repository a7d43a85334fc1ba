#!/usr/bin/python3
"""The desktop entry's command, run as a launcher runs it (from the home folder, with a
fresh home and no XDG_DATA_HOME), starts the installed program in ~/.local/share/numerion;
an own formula saved there from the editor is found again by the catalog after a second
start. A data folder that cannot be made is reported, and nothing is written instead.

Runs on the display xvfb-run gives it, in a private session bus (dbus-run-session): it
starts openbox and the accessibility bus itself, clicks and types with xdotool as a user
would, and reads the windows as a screen reader does."""
import os
import signal
import stat
import subprocess
import sys
import tempfile
import unittest
import warnings

import installed

CMAKE, BUILD, APP_ID = sys.argv[1:4]

try:
    import pyatspi
except ImportError:
    sys.exit('needs python3-pyatspi (run by /usr/bin/python3)')


def walk(node, depth=0):
    for child in node:
        if child is None:
            continue
        yield child
        if depth < 12:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window_of(node):
    while node.parent is not None and node.parent.getRoleName() != 'application':
        node = node.parent
    return node


def center(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2, box


def xdotool(*args):
    subprocess.run(['xdotool', *args], check=True)


def click(x, y):
    xdotool('mousemove', '--sync', str(x), str(y), 'click', '1')


class Program:
    """The program as a launcher starts it, seen through the accessibility bus."""

    def __init__(self, home, prefix, entry, runtime):
        env = {k: v for k, v in os.environ.items() if not k.startswith('XDG_')}
        env.update(HOME=home, PATH=os.path.join(prefix, 'bin') + os.pathsep + env['PATH'],
                   XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
        self.process = subprocess.Popen(installed.exec_argv(entry), cwd=home, env=env)

    def cwd(self):
        try:
            return os.readlink(f'/proc/{self.process.pid}/cwd')
        except OSError:
            return None

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find(self, what, test, within=None):
        """The first showing control of the program (or of one of its windows) that passes
        the test."""
        def look():
            top = within or self.application()
            return top and next((n for n in walk(top) if test(n) and showing(n)), None)
        return installed.wait_for(what, look)

    def keys_in(self, window):
        """Waits until a box of the window has the keyboard."""
        self.find('box with the keys', lambda n: n.getRoleName() == 'text' and n.getState().contains(
            pyatspi.STATE_FOCUSED), within=window)

    def button(self, name):
        return self.find(f'key "{name}"', lambda n: n.getRoleName() == 'push button' and n.name == name)

    def combo_with(self, item):
        return self.find(f'list with "{item}"', lambda n: n.getRoleName() == 'combo box' and any(
            c.name == item for c in walk(n)))

    def text_box(self, text):
        def has(n):
            if n.getRoleName() != 'text':
                return False
            t = n.queryText()
            return t.getText(0, t.characterCount) == text
        return self.find(f'box reading "{text}"', has)

    def pick(self, combo, item):
        """Opens the list by its arrow and picks the item by its first letter."""
        _, y, box = center(combo)
        click(box.x + box.width - 6, y)
        xdotool('type', '--delay', '50', item[0])
        xdotool('key', 'Return')

    def end(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=30)


class FromTheDesktopEntry(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # pyatspi calls what its own library calls deprecated
        warnings.filterwarnings('ignore', module='pyatspi')
        cls.tmp = tempfile.TemporaryDirectory(prefix='numerion-launcher-')
        cls.prefix = os.path.join(cls.tmp.name, 'prefix')
        installed.install(CMAKE, BUILD, cls.prefix)
        cls.runtime = os.path.join(cls.tmp.name, 'runtime')
        os.mkdir(cls.runtime, 0o700)
        cls.entry = installed.desktop_entry(
            os.path.join(cls.prefix, 'share/applications', APP_ID + '.desktop'))
        cls.helpers = [subprocess.Popen(['openbox'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
                       subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])]
        installed.wait_for('window manager', lambda: '_NET_SUPPORTING_WM_CHECK(WINDOW)' in subprocess.run(
            ['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], capture_output=True, text=True).stdout)

    @classmethod
    def tearDownClass(cls):
        for helper in cls.helpers:
            helper.terminate()
            helper.wait()
        cls.tmp.cleanup()

    def home(self, name):
        home = os.path.join(self.tmp.name, name)
        os.mkdir(home)
        return home

    def start(self, home):
        program = Program(home, self.prefix, self.entry, self.runtime)
        self.addCleanup(program.end)
        return program

    def test_own_formulas_are_kept_in_the_data_folder(self):
        home = self.home('home')
        folder = os.path.join(home, '.local/share/numerion')

        first = self.start(home)
        installed.wait_for('working directory in the data folder', lambda: first.cwd() == folder)
        self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700)
        x, y, _ = center(first.button('dodaj wzór'))
        click(x, y)
        save = first.button('zapisz')  # the editor is on the screen
        first.keys_in(window_of(save))
        xdotool('type', '--delay', '50', '2*a')
        x, y, box = center(save)
        # the name box lies under the save keys
        click(box.x + box.width // 2, box.y + box.height + 30)
        xdotool('type', '--delay', '50', 'pole')
        click(x, y)
        names = os.path.join(folder, 'nazwy.txt')
        installed.wait_for('saved name', lambda: os.path.exists(names) and os.path.getsize(names) > 0)
        with open(names, 'rb') as f:
            self.assertEqual(f.read(), b'pole\r\n')
        with open(os.path.join(folder, 'wzory.txt'), 'rb') as f:
            self.assertEqual(f.read(), b'2*a\r\n')
        first.end()

        second = self.start(home)
        installed.wait_for('working directory in the data folder', lambda: second.cwd() == folder)
        second.pick(second.combo_with('własne wzory'), 'własne wzory')
        second.pick(second.combo_with('pole'), 'pole')
        second.text_box('2*a')  # the formula's body in the expression
        second.end()

        # Nothing of the program's own in the home folder itself.
        print('home:', sorted(os.listdir(home)), 'data folder:', sorted(os.listdir(folder)))
        self.assertEqual([f for f in os.listdir(home) if not os.path.isdir(os.path.join(home, f))], [])
        self.assertEqual(sorted(os.listdir(folder)), ['nazwy.txt', 'wzory.lock', 'wzory.txt'])

    def test_a_data_folder_that_cannot_be_made_is_reported(self):
        home = self.home('home-blocked')
        with open(os.path.join(home, '.local'), 'w') as f:
            f.write('not a folder')
        program = self.start(home)
        message = ('BŁĄD: Nie można utworzyć folderu na własne wzory: '
                   f'{home}/.local/share/numerion (Not a directory)')
        program.find('message', lambda n: n.name == message)
        self.assertEqual(program.cwd(), home, 'still where the launcher started it')
        xdotool('key', 'Return')
        self.assertEqual(program.process.wait(timeout=30), 1)
        self.assertEqual(os.listdir(home), ['.local'])


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
