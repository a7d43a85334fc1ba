#!/usr/bin/python3
"""`cpack` makes a Debian package of the installed files, whose dependencies are the
packages of the libraries the program links, with the papers a packager signs: lintian
finds no error, and the copyright file is in the machine-readable format."""
import email.utils
import glob
import gzip
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import debian.changelog
import debian.copyright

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
        cls.root = os.path.join(cls.tmp.name, 'root')
        subprocess.run(['dpkg-deb', '--extract', cls.deb, cls.root], check=True)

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

    def test_lintian_finds_no_error(self):
        check = subprocess.run(['lintian', '--pedantic', '--info', self.deb], capture_output=True, text=True)
        print(check.stdout + check.stderr)
        self.assertEqual([line for line in check.stdout.splitlines() if line.startswith('E:')], [])
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def test_the_copyright_file_is_machine_readable(self):
        with open(os.path.join(self.root, 'usr/share/doc/numerion/copyright'), encoding='utf-8') as f:
            copyright = debian.copyright.Copyright(f, strict=True)
        self.assertEqual(copyright.header.format,
                         'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/')
        self.assertEqual(copyright.header.upstream_name, 'NUMERION')
        paragraphs = list(copyright.all_files_paragraphs())
        self.assertEqual(paragraphs[0].files, ('*',))
        standalone = {p.license.synopsis for p in copyright.all_license_paragraphs()}
        for paragraph in paragraphs:
            self.assertRegex(paragraph.copyright, r'\b\d{4}\b', paragraph.files)
            licence = paragraph.license
            self.assertTrue(licence.text.strip() or licence.synopsis in standalone, licence.synopsis)
        # the metainfo's own licence, as the metainfo states it
        metainfo = ET.parse(os.path.join(self.root, f'usr/share/metainfo/{APP_ID}.metainfo.xml')).getroot()
        self.assertEqual(copyright.find_files_paragraph('data/numerion.metainfo.xml.in').license.synopsis,
                         metainfo.findtext('metadata_license'))

    def test_the_changelog_names_this_version(self):
        path = os.path.join(self.root, 'usr/share/doc/numerion/changelog.gz')
        with open(path, 'rb') as f:
            head = f.read(10)
        # gzip -9n: no name and no time inside, the best compression
        self.assertEqual(head[3] & 0x08, 0, 'no file name')
        self.assertEqual(head[4:8], b'\0\0\0\0', 'no time')
        self.assertEqual(head[8], 2, 'maximum compression')
        with gzip.open(path, 'rt', encoding='utf-8') as f:
            changelog = debian.changelog.Changelog(f, strict=True)
        self.assertEqual(str(changelog.version), VERSION)
        self.assertEqual(changelog.package, 'numerion')
        # the release the metainfo names is this entry's
        release = ET.parse(os.path.join(self.root, f'usr/share/metainfo/{APP_ID}.metainfo.xml')).getroot().find(
            'releases/release')
        self.assertEqual(release.get('version'), VERSION)
        self.assertEqual(release.get('date'), email.utils.parsedate_to_datetime(changelog.date).date().isoformat())


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
