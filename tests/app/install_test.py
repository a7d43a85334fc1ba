#!/usr/bin/python3
"""`cmake --install` into a fresh prefix puts the program where a desktop finds it, and
the desktop's own tools accept its desktop entry and its metainfo."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import installed

CMAKE, BUILD, SOURCE, APP_ID, VERSION = sys.argv[1:6]
LANG = '{http://www.w3.org/XML/1998/namespace}lang'


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix='numerion-install-')
        cls.prefix = os.path.join(cls.tmp.name, 'prefix')
        installed.install(CMAKE, BUILD, cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_the_files_and_nothing_else(self):
        self.assertEqual(installed.files_under(self.prefix), installed.expected_files(APP_ID))
        self.assertTrue(os.access(self.path('bin/numerion'), os.X_OK))

    def test_the_program_is_stripped(self):
        # the build keeps its debug information; an install carries none of it
        sections = subprocess.run(['readelf', '--section-headers', '--wide', self.path('bin/numerion')],
                                  check=True, capture_output=True, text=True).stdout
        names = set(re.findall(r'\]\s+(\.\S+)', sections))
        self.assertIn('.text', names)
        self.assertNotIn('.symtab', names)
        self.assertEqual({n for n in names if n.startswith('.debug')}, set())
        size = os.path.getsize(self.path('bin/numerion'))
        print(f'bin/numerion: {size} bytes')

    def test_the_icon_at_every_size_on_a_transparent_ground(self):
        for n in installed.ICON_SIZES:
            png = self.path(f'share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png')
            width, height, colour_type = installed.png_header(png)
            self.assertEqual((width, height), (n, n), png)
            self.assertEqual(colour_type, 6, f'{png}: RGBA')
            self.assertEqual(installed.top_left_alpha(png), 0, f'{png}: a transparent corner')

    def test_the_desktop_entry(self):
        desktop = self.path(f'share/applications/{APP_ID}.desktop')
        check = subprocess.run(['desktop-file-validate', desktop], capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        self.assertNotRegex(check.stdout + check.stderr, r'(error|warning):')
        entry = installed.desktop_entry(desktop)
        self.assertEqual(entry['Type'], 'Application')
        self.assertEqual(entry['Name'], 'NUMERION – kalkulator')
        self.assertIn('Kalkulator wyrażeń', entry['Comment'])
        self.assertEqual(entry['Icon'], APP_ID)
        self.assertEqual(entry['Terminal'], 'false')
        self.assertLessEqual({'Education', 'Science', 'Math'}, set(entry['Categories'].split(';')))
        self.assertEqual(installed.exec_argv(entry)[0], 'numerion')

    def test_the_metainfo(self):
        metainfo = self.path(f'share/metainfo/{APP_ID}.metainfo.xml')
        check = subprocess.run(['appstreamcli', 'validate', '--no-net', metainfo],
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        root = ET.parse(metainfo).getroot()
        self.assertEqual(root.get('type'), 'desktop-application')
        self.assertEqual(root.findtext('id'), APP_ID)
        self.assertEqual(root.findtext('launchable'), APP_ID + '.desktop')
        self.assertEqual(root.find('launchable').get('type'), 'desktop-id')
        self.assertEqual(root.findtext('metadata_license'), 'CC0-1.0')
        self.assertIsNone(root.find('project_license'), 'the owner has not chosen a licence')
        release = root.find('releases/release')
        self.assertEqual(release.get('version'), VERSION)
        self.assertRegex(release.get('date'), r'^\d{4}-\d{2}-\d{2}$')
        for tag in ('name', 'summary', 'description/p'):
            languages = [e.get(LANG) for e in root.findall(tag)]
            self.assertIn(None, languages, f'{tag} in English')
            self.assertIn('pl', languages, f'{tag} in Polish')

    def test_the_screenshot_is_the_committed_one(self):
        image = ET.parse(self.path(f'share/metainfo/{APP_ID}.metainfo.xml')).getroot().find(
            'screenshots/screenshot[@type="default"]/image')
        self.assertTrue(image.text.startswith('https://'))
        committed = os.path.join(SOURCE, 'data/screenshots', os.path.basename(image.text))
        width, height, _ = installed.png_header(committed)
        self.assertEqual((image.get('width'), image.get('height')), (str(width), str(height)))


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
