#!/usr/bin/python3
"""Generates the sample issue's "TAVERO Bibliográfia" text (info-6-bibliografia.txt).

The catalogue is a generated list: the group's issues, programs and texts come from the small
tables below, and the sizes, file names and indexes are derived from them by this script (sizes
from a fixed-seed random generator, except the current issue's texts, which use their real
lengths). Run: gen_bibliography.py > apps/qrx09-tool/sample/texts/info-6-bibliografia.txt
"""
import random
import re
import sys
import unicodedata

LINES_PER_PAGE = 24
rng = random.Random(1996)

AUTHORS = {'Taki': 'Takács András', 'Véró': 'Veres Ernő', 'Orsi': 'Rozsnyai Orsolya',
           'Kisgé': 'Kiss Gábor', 'Olvasó': 'olvasóink beküldött írásai'}
KINDS = {'C': 'cikk', 'R': 'rovat', 'P': 'program', 'J': 'játék', 'K': 'kép', 'Z': 'zene',
         'M': 'melléklet'}

ISSUES = [
    ('01', 'Bemutatkozó szám', '1995 tavasz', [
        ('C', 'Kik vagyunk, mit akarunk?', 'Taki'),
        ('C', 'A lemezújság mint műfaj', 'Taki'),
        ('C', 'Hogyan készül egy szám?', 'Véró'),
        ('P', 'QRX 1.0, az olvasóprogram', 'Véró'),
        ('C', 'Rend a merevlemezen', 'Kisgé'),
        ('C', 'Billentyűparancsok kis szótára', 'Kisgé'),
        ('K', 'Címlap: a csapat jelvénye', 'Orsi'),
        ('Z', 'Nyitány', 'Kisgé')]),
    ('02', 'Játékok története', '1995 nyár', [
        ('C', 'A teniszjátéktól a kalandjátékig', 'Taki'),
        ('C', 'A szöveges kalandok aranykora', 'Orsi'),
        ('C', 'Botkormány vagy billentyűzet?', 'Kisgé'),
        ('C', 'Játékprogramozás kezdőknek, 1. rész', 'Véró'),
        ('C', 'Olvasóink kedvenc játékai', 'Olvasó'),
        ('C', 'Csalások és kódok gyűjteménye', 'Kisgé'),
        ('J', 'KOCKA 1.0, logikai játék', 'Véró'),
        ('K', 'Régi játékgépek rajzai', 'Orsi')]),
    ('03', 'Csillagok és csillagászok', '1995 nyár', [
        ('C', 'Az égbolt nyári estéken', 'Orsi'),
        ('C', 'A távcső rövid története', 'Taki'),
        ('C', 'Csillagképek és mondáik', 'Orsi'),
        ('C', 'Bolygómozgás a képernyőn', 'Véró'),
        ('P', 'PLANETA, égbolt-szimulátor', 'Véró'),
        ('C', 'Játékprogramozás kezdőknek, 2. rész', 'Véró'),
        ('C', 'Egy amatőr csillagász naplója', 'Olvasó'),
        ('K', 'A Hold arca', 'Orsi')]),
    ('04', 'Anyanyelvünk', '1995 ősz', [
        ('C', 'Ékezetek a képernyőn', 'Véró'),
        ('C', 'Helyesírási fejtörő', 'Taki'),
        ('C', 'Szólásaink eredete', 'Taki'),
        ('C', 'A j és az ly titkai', 'Kisgé'),
        ('P', 'BETŰVETŐ 1.0, betűszerkesztő', 'Véró'),
        ('C', 'Nyelvújítók és szóalkotók', 'Orsi'),
        ('C', 'Tájszavak olvasóink gyűjtéséből', 'Olvasó'),
        ('C', 'Játékprogramozás kezdőknek, 3. rész', 'Véró')]),
    ('05', 'Vasút és vasutasok', '1995 ősz', [
        ('C', 'Gőzmozdonyok nyomában', 'Kisgé'),
        ('C', 'A menetrend mint olvasmány', 'Taki'),
        ('C', 'Keskeny nyomtávon', 'Kisgé'),
        ('C', 'Terepasztal építése lépésről lépésre', 'Olvasó'),
        ('J', 'VÁLTÓ, vasúti ügyességi játék', 'Véró'),
        ('C', 'Egy bakter emlékei', 'Olvasó'),
        ('K', 'Mozdony a hóban', 'Orsi'),
        ('P', 'QRX 1.1, gyorsabb lapozással', 'Véró')]),
    ('06', 'Várak és mondák', '1995 tél', [
        ('C', 'Végvárak a hegyek között', 'Taki'),
        ('C', 'Mondák a vár kútjáról', 'Orsi'),
        ('C', 'Hogyan épült egy vár?', 'Kisgé'),
        ('J', 'OSTROM, stratégiai játék', 'Véró'),
        ('K', 'Várrom holdfényben', 'Orsi'),
        ('C', 'Kirándulás a várakhoz', 'Olvasó'),
        ('Z', 'Régi dallamok gépre', 'Kisgé')]),
    ('07', 'Karácsonyi különszám', '1995 tél', [
        ('C', 'Karácsonyi szokások régen', 'Orsi'),
        ('C', 'Mézeskalács a nagymama füzetéből', 'Olvasó'),
        ('C', 'Ajándékötletek gépeseknek', 'Kisgé'),
        ('J', 'HÓGOLYÓ, ügyességi játék', 'Véró'),
        ('C', 'Téli mese', 'Taki'),
        ('Z', 'Csengettyűk', 'Kisgé'),
        ('C', 'Egy év a TAVERO-ban', 'Taki'),
        ('K', 'Havas falu', 'Orsi')]),
    ('08', 'Zene a gépben', '1996 tél', [
        ('C', 'Hangkártyák összehasonlítása', 'Kisgé'),
        ('C', 'A MOD zene titkai', 'Kisgé'),
        ('C', 'Zeneszerkesztő programok', 'Véró'),
        ('C', 'Hangmintát vegyünk?', 'Kisgé'),
        ('Z', 'Tavaszváró', 'Kisgé'),
        ('P', 'TVPLAY, zenelejátszó', 'Véró'),
        ('C', 'Hangszerek a képernyőn', 'Orsi'),
        ('C', 'Levelek a zenéről', 'Olvasó')]),
]
# The current issue: its texts with their real lengths, and its pictures.
ISSUE_09 = ('09', 'Nevelésügy az anekdoták tükrében', '1996 tavasz', [
    ('R', 'Beköszöntő', 'Taki', 1446), ('R', 'Előszó számunkhoz', 'Taki', 3675),
    ('R', 'Felhívás az Olvasókhoz!', 'Kisgé', 3738), ('R', 'Kiadott anyagaink', 'Kisgé', 1872),
    ('R', 'TAVERO Bibliográfia', 'Véró', 50793), ('R', 'Regisztráltassa magát!', 'Kisgé', 4796),
    ('R', 'TAVERO tabló', 'Orsi', 2953), ('C', 'Bevezetés', 'Taki', 16408),
    ('C', 'Fűzfavessző, nevelési módszer', 'Taki', 19433),
    ('C', '"Tudósok" és tanítások', 'Orsi', 25886), ('C', 'Tanítók és diákok', 'Taki', 23258),
    ('C', 'Tudósok a katedrán', 'Orsi', 33356), ('C', 'Sárospataki anekdoták', 'Kisgé', 11461),
    ('C', 'A huszadik század', 'Taki', 13124), ('C', 'Zárószó', 'Taki', 3524),
    ('C', 'Felhasznált irodalom', 'Orsi', 1582), ('C', 'Jegyzetek', 'Orsi', 7108),
    ('K', 'Az iskolamester pálcával', 'Orsi', 122869), ('K', 'A kollégium épülete', 'Orsi', 131919),
    ('K', 'Osztályterem', 'Orsi', 115710), ('K', 'Harangtorony', 'Orsi', 146421)])
RUBRICS = [('R', 'Beköszöntő', 'Taki'), ('R', 'Levelezés', 'Kisgé'),
           ('R', 'Hírek, események', 'Orsi'), ('R', 'Programajánló', 'Véró'),
           ('R', 'Regisztráció', 'Kisgé')]

PROGRAMS = [
    ('QRX', 'lemezújság-olvasó, minden számunk kerete',
     [('1.0', '01', 'első változat, csak billentyűzettel'),
      ('1.1', '05', 'gyorsabb lapozás, képek a szövegben'),
      ('1.2', '08', 'egérkezelés, súgólap'),
      ('1.3', '09', 'szöveg mentése lemezre')]),
    ('TVMENU', 'menürendszer lemezgyűjteményekhez',
     [('1.0', '02', 'első változat'), ('1.5', '06', 'színek beállítása, egér')]),
    ('BETŰVETŐ', 'ékezetes képernyőbetűk szerkesztője',
     [('1.0', '04', 'VGA betűkészletek szerkesztése'),
      ('1.1', '07', 'betöltés rezidens programként')]),
    ('KOCKA', 'logikai játék', [('1.0', '02', 'húsz pálya'), ('1.1', '07', 'harminc pálya')]),
    ('PLANETA', 'égbolt-szimulátor', [('1.0', '03', 'bolygópályák, csillagképek')]),
    ('VÁLTÓ', 'vasúti ügyességi játék', [('1.0', '05', 'tíz állomás')]),
    ('OSTROM', 'stratégiai játék két játékosnak', [('1.0', '06', 'egy térkép'),
                                                  ('1.1', '07', 'három térkép')]),
    ('HÓGOLYÓ', 'ügyességi játék', [('1.0', '07', 'karácsonyi ajándék')]),
    ('TVPLAY', 'MOD zenelejátszó', [('0.9', '08', 'próbaváltozat hangkártyára')]),
]

DOS_GUIDE = ['Mi az a DOS?', 'A könyvtárak fája', 'Állományok másolása', 'Törlés és visszaállítás',
             'A parancsfájlok', 'Az AUTOEXEC.BAT', 'A CONFIG.SYS', 'Memóriakezelés',
             'Lemezek formázása', 'Mentések készítése', 'Vírusok és védekezés', 'Hibaüzenetek',
             'Ékezetes betűk DOS alatt']


STOP_WORDS = {'egy', 'hogyan', 'mint', 'vagy', 'első', 'kis', 'és', 'rész', 'régen', 'mit'}
HU_ORDER = 'aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz'


def hu_key(word):
    return [HU_ORDER.find(c) if c in HU_ORDER else 99 for c in word]


def plain(s):
    """ASCII capitals of a title, for file names."""
    s = unicodedata.normalize('NFD', s)
    return ''.join(c for c in s if c.isascii() and c.isalnum()).upper()


used_names = set()


def file_name(title, kind):
    words = [plain(w) for w in title.split() if len(plain(w)) > 2] or [plain(title)]
    base = (words[0][:6] + (words[1][:2] if len(words) > 1 else ''))[:8]
    ext = {'K': 'PCX', 'Z': 'MOD', 'P': 'EXE', 'J': 'EXE'}.get(kind, 'TXT')
    n, name = 1, base
    while name + ext in used_names:
        n += 1
        name = base[:7] + str(n)
    used_names.add(name + ext)
    return f'{name}.{ext}'


def size_of(kind):
    lo, hi = {'C': (6000, 30000), 'R': (1200, 6000), 'P': (18000, 90000), 'J': (30000, 150000),
              'K': (20000, 140000), 'Z': (40000, 200000), 'M': (4000, 20000)}[kind]
    return rng.randrange(lo, hi)


def num(n):
    return f'{n:,}'.replace(',', ' ')


def cells(s):
    return len(s.replace('{h}', '').replace('{/h}', ''))


def dotted(left, right, width=72):
    gap = width - cells(left) - cells(right)
    return left + ' ' + '.' * (gap - 2) + ' ' + right


entries = []  # (code, kind, title, author, file, size, issue)


def catalogue_issue(no, theme, season, items, rubrics):
    block = [[f'  {{h}}Valtorin #{no}{{/h}}  -  {theme}  ({season})',
              '  ' + '─' * 72]]
    all_items = list(rubrics) + list(items)
    for k, it in enumerate(all_items, 1):
        kind, title, author = it[:3]
        size = it[3] if len(it) > 3 else size_of(kind)
        code = f'{no}/{k:02d}'
        fn = file_name(title, kind)
        entries.append((code, kind, title, author, fn, size, no))
        pages = (size + 1799) // 1800
        note = f'{pages} lap' if kind in 'CRM' else KINDS[kind]
        block.append([dotted(f'  {code}  {kind}  {title}', f'{num(size)} b'),
                      f'              {fn:<13} szerző: {author:<7} {note}'])
    return block


def page_out(blocks, pages, new_page=False):
    """Append blocks (lists of lines, each kept on one page) to pages. A section's heading
    block stays with the block after it; new_page starts the section on a fresh page."""
    if new_page or not pages:
        pages.append([])
    elif pages[-1]:
        blocks = [['']] + blocks
    for i, b in enumerate(blocks):
        need = len(b) + (len(blocks[i + 1]) if i + 1 < len(blocks) and b[0].startswith('  {h}')
                         else 0)
        if len(pages[-1]) + need > LINES_PER_PAGE:
            pages.append([])
        if not pages[-1] and not ''.join(b).strip():
            continue
        pages[-1].extend(b)


HEAD = [
    '                                       ▀',
    '  █▀▀▄ ▀█▀ █▀▀▄ █    ▀█▀ ▄▀▀▄ ▄▀▀▀ █▀▀▄ ▄▀▀▄ █▀▀▀ ▀█▀ ▄▀▀▄',
    '  █▀▀▄  █  █▀▀▄ █     █  █  █ █ ▀█ █▀█  █▀▀█ █▀▀   █  █▀▀█',
    '  ▀▀▀  ▀▀▀ ▀▀▀  ▀▀▀▀ ▀▀▀  ▀▀   ▀▀▀ ▀  ▀ ▀  ▀ ▀    ▀▀▀ ▀  ▀',
]


def main():
    pages = []
    intro = HEAD + [
        '',
        '  ╔═════════════════════════════════════════════════════════════════════╗',
        '  ║  TAVERO Bibliográfia  -  kiadványaink jegyzéke az 1-9. számig       ║',
        '  ╚═════════════════════════════════════════════════════════════════════╝',
        '',
        '   Ez a jegyzék a TAVERO csapat eddigi munkáit sorolja fel: a Valtorin',
        ' lemezújság számait, a programjainkat és a szöveges kiadványainkat. A',
        ' listát {h}gépi úton állítottuk össze{/h} a nyilvántartásunkból; ebben a',
        ' mintaszámban a tételek példák, a méretek is gépi becslések, kivéve a',
        ' mostani szám szövegeit, amelyeknek a valódi hosszát közöljük.',
        '',
        '   A tételek jele: a szám sorszáma, perjel, a tétel sorszáma a számon',
        ' belül. A második oszlop a tétel fajtája, a sor végén a méret bájtban.',
        ' A jegyzék végén szerzők és állománynevek szerinti mutató segít.',
        '',
        '  ┌─────────────────────────────────────────────────────────────────┐',
        '  │  C cikk   R rovat   P program   J játék   K kép   Z zene        │',
        '  │  M melléklet        1 lap = kb. 1800 bájt szöveg                │',
        '  └─────────────────────────────────────────────────────────────────┘',
    ]
    pages.append(intro)
    for no, theme, season, items in ISSUES:
        page_out(catalogue_issue(no, theme, season, items, RUBRICS), pages)
    no, theme, season, items = ISSUE_09
    page_out(catalogue_issue(no, theme, season, items, []), pages)

    blocks = [['  {h}Programjaink változatai{/h}', '  ' + '─' * 72]]
    for name, what, versions in PROGRAMS:
        b = [f'  {name:<10} {what}']
        for ver, issue, note in versions:
            b.append(f'      {ver:<5} a #{issue} számmal  -  {note}')
        b.append('')
        blocks.append(b)
    blocks.append(['  {h}Kis DOS-kalauz kezdőknek{/h}  (szöveges kiadvány, két lemezen)',
                   '  ' + '─' * 72])
    for k, ch in enumerate(DOS_GUIDE, 1):
        size = size_of('M')
        fn = f'DOSK{k:02d}.TXT'
        entries.append((f'DK/{k:02d}', 'M', ch, 'Kisgé' if k % 3 else 'Véró', fn, size, 'DK'))
        blocks.append([dotted(f'  DK/{k:02d}  M  {k}. fejezet: {ch}', f'{num(size)} b')])
    page_out(blocks, pages)

    blocks = [['  {h}Mutató szerzők szerint{/h}', '  ' + '─' * 72]]
    for nick, full in AUTHORS.items():
        mine = [e for e in entries if e[3] == nick]
        b = [f'  {nick} ({full}), {len(mine)} tétel:']
        line = '     '
        for e in mine:
            item = f'{e[0]} {e[2]}'
            if len(line) + len(item) + 3 > 74:
                b.append(line.rstrip(' ;') + ';')
                blocks.append(b)
                b, line = [], '     '
            line += item + ';  '
        b.append(line.rstrip(' ;') + '.')
        blocks.append(b)
    page_out(blocks, pages, new_page=True)

    # the disks' contents, as a directory listing of each issue
    blocks = [['  {h}A lemezek tartalma{/h}  (állomány, kiterjesztés, méret, dátum)',
               '  ' + '─' * 72]]
    for no in [i[0] for i in ISSUES] + ['09']:
        mine = [e for e in entries if e[6] == no]
        month = {'tavasz': 4, 'nyár': 7, 'ősz': 10, 'tél': 12}
        season = next(i[2] for i in ISSUES + [ISSUE_09] if i[0] == no)
        year, sea = season.split()
        mm = month[sea] if not (year == '1996' and sea == 'tél') else 2
        extra = [('QRX#%s' % no, 'EXE', rng.randrange(30000, 36000)), ('FILE_ID', 'DIZ', rng.randrange(200, 400)),
                 ('OLVASS', 'EL', rng.randrange(900, 2400))]
        rows = [(n, x, sz) for n, x, sz in extra] + [
            (e[4].split('.')[0], e[4].split('.')[1], e[5]) for e in mine]
        blocks.append(['', f'  Valtorin #{no}, {len(rows)} állomány:'])
        total = 0
        for n, x, sz in rows:
            total += sz
            day = rng.randrange(1, 28)
            hh, mi = rng.randrange(8, 23), rng.randrange(0, 60)
            blocks.append([f'     {n:<9}{x:<4}{num(sz):>12}   {year[2:]}-{mm:02d}-{day:02d}'
                           f'   {hh:2d}:{mi:02d}'])
        blocks.append([f'     {"":<13}{"─" * 12}', f'     összesen {num(total):>13} bájt'])
    page_out(blocks, pages, new_page=True)

    # every word of the titles, in alphabetical order, with the items it occurs in
    words = {}
    for e in entries:
        for w in re.findall(r"[^\W\d_]{4,}", e[2]):
            key = w.lower()
            if key in STOP_WORDS:
                continue
            words.setdefault(key, []).append(e[0])
    blocks = [['  {h}Címszavak mutatója{/h}  (a címek szavai betűrendben)', '  ' + '─' * 72]]
    pending = None  # a short entry waiting for a partner on its line
    for key in sorted(words, key=hu_key):
        codes = list(dict.fromkeys(words[key]))
        entry = f'{key:<19}' + ', '.join(codes)
        if len(entry) <= 35:
            if pending is None:
                pending = entry
            else:
                blocks.append([f'  {pending:<37}{entry}'])
                pending = None
            continue
        if pending is not None:
            blocks.append([f'  {pending}'])
            pending = None
        lines, line = [], f'  {key:<19}'
        for c in codes:
            if len(line) + len(c) + 2 > 74:
                lines.append(line.rstrip() + ',')
                line = ' ' * 21
            line += c + ', '
        lines.append(line.rstrip(', '))
        blocks.append(lines)
    if pending is not None:
        blocks.append([f'  {pending}'])
    page_out(blocks, pages, new_page=True)

    blocks = [['  {h}Mutató állománynevek szerint{/h}', '  ' + '─' * 72]]
    for e in sorted(entries, key=lambda e: e[4]):
        blocks.append([dotted(f'  {e[4]:<13} {e[0]}  {e[2]}', KINDS[e[1]])])
    page_out(blocks, pages, new_page=True)
    page_out([['',
               '        ┌──────────────────────────────────────────────────────────┐',
               '        │  A jegyzéket a következő számunkban frissítjük. Ha hibát │',
               '        │  talál benne, írja meg nekünk!                           │',
               '        └──────────────────────────────────────────────────────────┘']],
             pages, new_page=True)

    out = []
    for n, p in enumerate(pages):
        while p and not p[-1].strip():
            p.pop()
        for k, line in enumerate(p):
            line = line.rstrip()
            out.append(('{page}' if n and k == 0 else '') + line)
    sys.stdout.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
