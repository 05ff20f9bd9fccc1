#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target into corpus/<target>/.

A seed is the file the target reads, with the target's own choices around it,
as FuzzedDataProvider takes them: text fields from the front (ended by a
backslash and one other character), numbers from the back (one byte each
here, eight for the draw's seed)."""

import os
import shutil
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)


def text(s, n):
    return s.encode('latin-1')[:n].ljust(n, b' ')


def cat_record(code, s):
    return struct.pack('<h', code) + text(s, 25)


def score_record(name, won, tallies=(0,) * 6, spares=(0, 0, 0)):
    return (text(name, 25) + struct.pack('<hh', spares[0], won) + struct.pack('<6h', *tallies)
            + struct.pack('<hh', spares[1], spares[2]))


def write(target, name, data):
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def catalog_seeds(catalog_dir):
    header = b''.join(cat_record(k, t) for k, t in enumerate(
        ['Seed Title', 'People', 'Places', 'Things', 'Sayings', 'Titles', 'Odds'], start=1))
    phrases = b''.join(cat_record(code, t) for code, t in [
        (8, 'ONE A'), (9, 'TWO A'), (8, ' ONE B'), (8, 'ONE A'), (14, 'NOBODY'), (-1, 'NEGATIVE'),
        (13, 'SIX \xc4\xe9\xff'), (8, 'ONE C')])
    # choices at the back: draw seed (8 bytes), phrases already played, draws, category
    def choices(category, draws=3, played=2):
        return b'\x2a' * 8 + bytes([played, draws, category])
    write('catalog_fuzz', 'header_only', header + choices(1))
    write('catalog_fuzz', 'phrases', header + phrases + choices(1, 6, 4))
    write('catalog_fuzz', 'partial_tail', header + phrases + b'\x08\x00PART' + choices(1))
    write('catalog_fuzz', 'empty', choices(2))
    tests = os.path.join(root, 'tests', 'data', 'catalog')
    for name in ['mixed.CAT', 'short.cat']:
        with open(os.path.join(tests, name), 'rb') as f:
            write('catalog_fuzz', name, f.read() + choices(1))
    if catalog_dir:
        sample = os.path.join(catalog_dir, 'WORLD.CAT')
        with open(sample, 'rb') as f:
            write('catalog_fuzz', 'WORLD.CAT', f.read() + choices(3))


def score_seeds():
    table = b''.join([score_record('Ann', 4, (1, 0, 0, 2, 0, 1)), score_record('bob', 4),
                      score_record('Carl', 2), score_record('Dee', 9), score_record('  ANN  ', 32767),
                      score_record('J\xf6rg', -3, spares=(7, -1, 300))])
    write('score_fuzz', 'table', b'ann\\\n' + table + b'\x03')
    write('score_fuzz', 'new_player', b'Zo\xc3\xab\\\n' + table + b'partial' + b'\x06')
    write('score_fuzz', 'empty', b'Bob\\\n' + b'\x01')
    with open(os.path.join(root, 'tests', 'data', 'players', 'duplicates.dat'), 'rb') as f:
        write('score_fuzz', 'duplicates', b' ann \\\n' + f.read() + b'\x01')


def players_seeds():
    names = b''.join(text(n, 25) + bytes(20) for n in ['Ann', 'bob', '  Carl', 'J\xf6rg'])
    write('players_fuzz', 'names', b'ANN\\\nNew One\\\n' + names)
    write('players_fuzz', 'partial', b'Same\\\nsame\\\n' + names + b'half a name')
    write('players_fuzz', 'empty', b'\\\n  \\\n')


def settings_seeds():
    write('config_fuzz', 'complete', struct.pack('<12h', 1, 1, 0, 0, 90, 2, 0, 1, 1, 1, 0, 3))
    write('config_fuzz', 'short', struct.pack('<4h', 1, 0, 7, 7) + b'\x01')
    write('config_fuzz', 'empty', b'')
    sounds = b''.join(text(s, 100) for s in ['Pop.wav', '/home/ann/Sounds/Click.wav', 'OH-yeah.wav',
                                             'C:\\WINDOWS\\\xc9t\xe9.wav'])
    write('sound_fuzz', 'four_sounds', sounds)
    write('sound_fuzz', 'with_strip', sounds + bytes(100) + text('  strip.pcx', 100))
    write('sound_fuzz', 'short', sounds[:399])
    write('sound_fuzz', 'empty', b'')


def list_dat_seeds():
    write('list_dat_fuzz', 'first', b'A STITCH IN TIME\\\n')
    write('list_dat_fuzz', 'over_old', b'  two blanks first\\\n' + text('Earlier phrase', 25))
    write('list_dat_fuzz', 'longer', b'Far more than twenty-five letters here\\\n' + text('Old', 25) + b'tail')


def pcx_seeds():
    # The decoder's own small fixtures, a few of each kind.
    for folder, names in [('tiny', ['ega_5x2.pcx', 'mono_11x2.pcx', 'packed2_5x2.pcx', 'packed4_3x1.pcx', 'plain_8x2.pcx',
                                    'rgb_3x2.pcx', 'rgba_2x1.pcx', 'run_across_lines_8x3.pcx',
                                    'long_run_40x1.pcx', 'palette_cut.pcx', 'large_but_short.pcx']),
                          ('outside', ['im_8bit_few.pcx', 'pm_mono.pcx', 'pm_packed_few.pcx', 'pm_packed_four.pcx',
                                       'pm_planes_few.pcx'])]:
        for name in names:
            with open(os.path.join(root, 'tests', 'data', 'pcx', folder, name), 'rb') as f:
                write('pcx_fuzz', name, f.read())


if __name__ == '__main__':
    for target in ['catalog_fuzz', 'score_fuzz', 'players_fuzz', 'config_fuzz', 'sound_fuzz', 'list_dat_fuzz', 'pcx_fuzz']:
        shutil.rmtree(os.path.join(here, 'corpus', target), ignore_errors=True)
    catalog_seeds(sys.argv[1] if len(sys.argv) > 1 else None)
    score_seeds()
    players_seeds()
    settings_seeds()
    list_dat_seeds()
    pcx_seeds()
