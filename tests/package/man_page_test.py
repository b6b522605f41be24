#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page: every option --help lists is described in its OPTIONS section and it describes no
other, and groff reads it without a warning (as lintian's check does).
Usage: man_page_test.py PATH/TO/vantrel-calc PATH/TO/vantrel-calc.1"""
import os
import re
import subprocess
import sys


def help_options(binary):
    """The options --help lists, e.g. {'-h', '--help', '--version'}."""
    shown = subprocess.run([binary, '--help'], capture_output=True, text=True, timeout=60,
                           env={k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')})
    if shown.returncode != 0:
        raise SystemExit(f'--help failed: {shown}')
    options = set()
    for line in shown.stdout.splitlines():
        listed = re.match(r'^\s+((?:-\w, )?--[\w-]+)', line)
        if listed:
            options.update(part.strip() for part in listed.group(1).split(','))
    return options


def man_options(page):
    """The options the OPTIONS section describes, one .TP paragraph each."""
    with open(page, encoding='utf-8') as f:
        text = f.read()
    section = re.search(r'^\.SH OPTIONS\n(.*?)^\.SH ', text, re.M | re.S)
    if not section:
        raise SystemExit('the manual page has no OPTIONS section')
    lines = section.group(1).splitlines()
    headers = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == '.TP']
    options = set()
    for header in headers:
        options.update(re.findall(r'(?<![\w-])-(?:-[\w-]+|\w)\b', header.replace('\\-', '-')))
    return options


def main():
    binary, page = sys.argv[1], sys.argv[2]
    failures = 0
    listed, described = help_options(binary), man_options(page)
    for what, options in (('--help lists, the manual page does not describe', listed - described),
                          ('the manual page describes, --help does not list', described - listed)):
        if options:
            print(f'FAIL options {what}: {sorted(options)}')
            failures += 1
    if not listed:
        print('FAIL --help listed no options')
        failures += 1
    groff = subprocess.run(['groff', '-man', '-ww', '-z', '-K', 'utf8', page], capture_output=True, text=True)
    if groff.returncode != 0 or groff.stderr:
        print(f'FAIL groff warns about the manual page: {groff.stderr}')
        failures += 1
    print('man page: all passed' if not failures else f'man page: {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
