#!/usr/bin/python3
"""`cpack` makes a Debian package of the installed files, whose dependencies are the
packages of the libraries the program links."""
import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest

import installed

CPACK, BUILD, APP_ID, VERSION = sys.argv[1:5]


def deb_field(deb, field):
    return subprocess.run(['dpkg-deb', '-f', deb, field], check=True, capture_output=True,
                          text=True).stdout.strip()


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix='numerion-package-')
        subprocess.run([CPACK, '--config', os.path.join(BUILD, 'CPackConfig.cmake'),
                        '-B', cls.tmp.name], check=True, stdout=subprocess.DEVNULL)
        cls.deb, = glob.glob(os.path.join(cls.tmp.name, '*.deb'))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_its_name_and_version(self):
        arch = subprocess.run(['dpkg', '--print-architecture'], check=True, capture_output=True,
                              text=True).stdout.strip()
        self.assertEqual(os.path.basename(self.deb), f'numerion_{VERSION}_{arch}.deb')
        self.assertEqual(deb_field(self.deb, 'Package'), 'numerion')
        self.assertEqual(deb_field(self.deb, 'Version'), VERSION)

    def test_the_installed_files_under_usr(self):
        listing = subprocess.run(['dpkg-deb', '--contents', self.deb], check=True,
                                 capture_output=True, text=True).stdout
        print(listing)
        files = {line.split()[-1].removeprefix('./') for line in listing.splitlines()
                 if line.startswith('-')}
        self.assertEqual(files, {'usr/' + f for f in installed.expected_files(APP_ID)})

    def test_dependencies_are_the_linked_libraries_packages(self):
        depends = deb_field(self.deb, 'Depends')
        print('Depends:', depends)
        names = []
        for item in depends.split(','):
            m = re.fullmatch(r'\s*([a-z0-9][a-z0-9+.-]+)(?:\s*\((?:>=|=)\s*[\w.:~+-]+\))?\s*', item)
            self.assertIsNotNone(m, item)
            names.append(m.group(1))
        for needed in ('libc6', 'libstdc++6', 'libgmp10', 'libqt6core6', 'libqt6gui6', 'libqt6widgets6',
                       'fonts-dejavu-core'):
            self.assertIn(needed, names)
        # Each one a package this machine has, as the program was linked here.
        for name in names:
            status = subprocess.run(['dpkg-query', '-W', '-f=${Status}', name],
                                    capture_output=True, text=True).stdout
            self.assertEqual(status, 'install ok installed', name)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
