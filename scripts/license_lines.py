#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the top of every source file (C++, JavaScript, CSS, HTML, Python, shell,
CMake) that lacks it; with --check it changes nothing, lists the files without it and exits 1 if any.
Safe to run again. Usage: scripts/license_lines.py [--check] [SOURCE_FOLDER]"""
import os
import subprocess
import sys

LICENSE = 'GPL-3.0-or-later'
TAG = 'SPDX-License-Identifier: ' + LICENSE

LINE_COMMENT = {'.cpp': '// {}', '.h': '// {}', '.js': '// {}', '.mjs': '// {}', '.py': '# {}', '.sh': '# {}',
                '.cmake': '# {}', '.css': '/* {} */', '.html': '<!-- {} -->'}


def comment_for(path):
    name = os.path.basename(path)
    if name == 'CMakeLists.txt':
        return '# {}'
    return LINE_COMMENT.get(os.path.splitext(name)[1])


def source_files(root):
    """The project's own files: git's list (tracked, and new ones not ignored) where there is one, else a
    walk that skips build folders."""
    listed = subprocess.run(['git', '-C', root, 'ls-files', '-co', '--exclude-standard'], capture_output=True,
                            text=True)
    if listed.returncode == 0:
        paths = listed.stdout.splitlines()
    else:
        paths = []
        for folder, subfolders, files in os.walk(root):
            subfolders[:] = [s for s in subfolders if not s.startswith(('.', 'build')) and s != 'node_modules']
            paths += [os.path.relpath(os.path.join(folder, f), root) for f in files]
    return sorted(p for p in paths if comment_for(p) and os.path.isfile(os.path.join(root, p)))


def insertion_line(lines):
    """Where the line goes: after a #! line or an HTML document type, which must come first."""
    return 1 if lines and lines[0].startswith(('#!', '<!DOCTYPE', '<!doctype')) else 0


def has_line(lines):
    at = insertion_line(lines)
    return any(TAG in line for line in lines[:at + 2])


def main(arguments):
    check = '--check' in arguments
    rest = [a for a in arguments if a != '--check']
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    missing = []
    for path in source_files(root):
        full = os.path.join(root, path)
        with open(full, encoding='utf-8') as f:
            lines = f.read().splitlines(keepends=True)
        if has_line(lines):
            continue
        missing.append(path)
        if not check:
            at = insertion_line(lines)
            lines.insert(at, comment_for(path).format(TAG) + '\n')
            with open(full, 'w', encoding='utf-8') as f:
                f.write(''.join(lines))
    if check:
        for path in missing:
            print(f'no "{TAG}" line at the top of {path}')
        return 1 if missing else 0
    print(f'added the licence line to {len(missing)} files')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
