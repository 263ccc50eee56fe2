#!/usr/bin/env python3
"""How well a player who cannot rely on colour tells the board's four faces apart.

    scripts/colour-check.py [--out DIR] [PNG ...]

Each picture is a `--screenshot` of a board with "Symbols on stones" on; with none given, the script draws level 6
that way at 540 x 960 and at 1080 x 1920 (BUILD, default build/, must hold turnstone and turnstone-tool). Every
picture is seen through two simulations, written beside it in DIR (default: a fresh folder under /tmp):

  deuteranopia   Machado, Oliveira and Fernandes (2009), severity 1.0, on linear sRGB:
                     0.367322  0.860646 -0.227968
                     0.280085  0.672501  0.047413
                    -0.011820  0.042940  0.968881
  achromatopsia  grey of the same luminance, Y = 0.2126 R + 0.7152 G + 0.0722 B on linear sRGB

The stones are found by their faces' exact colours (kPawnColors), each face's symbol as what stands out of the face
in the middle of its stone. For every pair of faces the report gives, in each simulation, the CIEDE2000 difference
between the two faces' colours, how far the two symbols' shapes differ (1 - the overlap of their outlines, each
scaled to its own box; 0 the same shape, 1 nothing shared) and each symbol's CIEDE2000 difference from its own face.
A pair reads apart when its colours differ by at least 10, or when its shapes differ by at least 0.3 and both
symbols stand 20 or more out of their faces. The status is 0 when every pair reads apart in every simulation.
Needs Python 3 with numpy and Pillow; Debian's python3-numpy and python3-pil are installed when missing.
"""
import argparse
import itertools
import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


DEBIAN_PYTHON = "/usr/bin/python3"


def ensure_modules():
    """numpy and Pillow from Debian: installed when missing, and the script run again by Debian's Python if it is
    another Python that runs it."""
    try:
        import numpy  # noqa: F401
        import PIL  # noqa: F401
        return
    except ImportError:
        pass
    probe = [DEBIAN_PYTHON, "-c", "import numpy, PIL"]
    if subprocess.run(probe, stderr=subprocess.DEVNULL).returncode != 0:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        print("installing python3-numpy and python3-pil", file=sys.stderr)
        subprocess.run(sudo + ["apt-get", "install", "-y", "python3-numpy", "python3-pil"], check=True,
                       stdout=sys.stderr)
    if os.path.realpath(sys.executable) == os.path.realpath(DEBIAN_PYTHON):
        sys.exit("numpy and Pillow were installed but do not import")
    os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)


ensure_modules()
import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

FACES = ["black", "white", "blue", "orange"]
# The faces as the game paints them (game/scene/scene_values.h, kPawnColors).
FACE_RGB = np.array([[0x2b, 0x2b, 0x33], [0xf2, 0xef, 0xe6], [0x3d, 0x7d, 0xd8], [0xf0, 0x8c, 0x2e]], float)
MACHADO_DEUTAN_1 = np.array([[0.367322, 0.860646, -0.227968],
                             [0.280085, 0.672501, 0.047413],
                             [-0.011820, 0.042940, 0.968881]])
LUMINANCE = np.array([0.2126, 0.7152, 0.0722])
COLOUR_APART = 10.0
SHAPE_APART = 0.3
SYMBOL_CONTRAST = 20.0


def to_linear(srgb8):
    c = srgb8 / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def to_srgb8(linear):
    c = np.clip(linear, 0, 1)
    c = np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)
    return np.round(c * 255).astype(np.uint8)


def simulate(rgb8, kind):
    linear = to_linear(rgb8.astype(float))
    if kind == "deuteranopia":
        return to_srgb8(linear @ MACHADO_DEUTAN_1.T)
    grey = linear @ LUMINANCE
    return to_srgb8(np.repeat(grey[..., None], 3, axis=-1))


def to_lab(rgb8):
    linear = to_linear(np.asarray(rgb8, float))
    m = np.array([[0.4124564, 0.3575761, 0.1804375],
                  [0.2126729, 0.7151522, 0.0721750],
                  [0.0193339, 0.1191920, 0.9503041]])
    xyz = linear @ m.T / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > (6 / 29) ** 3, np.cbrt(xyz), xyz / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], -1)


def ciede2000(rgb_a, rgb_b):
    """CIEDE2000 (Sharma, Wu and Dalal 2005) between two sRGB colours, kL = kC = kH = 1."""
    (l1, a1, b1), (l2, a2, b2) = to_lab(rgb_a), to_lab(rgb_b)
    c_bar = (np.hypot(a1, b1) + np.hypot(a2, b2)) / 2
    g = 0.5 * (1 - np.sqrt(c_bar ** 7 / (c_bar ** 7 + 25.0 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = np.hypot(a1p, b1), np.hypot(a2p, b2)
    h1p = np.degrees(np.arctan2(b1, a1p)) % 360
    h2p = np.degrees(np.arctan2(b2, a2p)) % 360
    dlp, dcp = l2 - l1, c2p - c1p
    dh = h2p - h1p
    if c1p * c2p == 0:
        dh = 0
    elif dh > 180:
        dh -= 360
    elif dh < -180:
        dh += 360
    dhp = 2 * np.sqrt(c1p * c2p) * np.sin(np.radians(dh / 2))
    lbp, cbp = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hbp = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hbp = (h1p + h2p) / 2
    else:
        hbp = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * np.cos(np.radians(hbp - 30)) + 0.24 * np.cos(np.radians(2 * hbp))
         + 0.32 * np.cos(np.radians(3 * hbp + 6)) - 0.20 * np.cos(np.radians(4 * hbp - 63)))
    sl = 1 + 0.015 * (lbp - 50) ** 2 / np.sqrt(20 + (lbp - 50) ** 2)
    sc, sh = 1 + 0.045 * cbp, 1 + 0.015 * cbp * t
    rt = (-2 * np.sqrt(cbp ** 7 / (cbp ** 7 + 25.0 ** 7))
          * np.sin(np.radians(60 * np.exp(-(((hbp - 275) / 25) ** 2)))))
    return float(np.sqrt((dlp / sl) ** 2 + (dcp / sc) ** 2 + (dhp / sh) ** 2 + rt * (dcp / sc) * (dhp / sh)))


def components(mask):
    """The 4-connected regions of a mask, each as its arrays of rows and columns."""
    seen = np.zeros_like(mask, bool)
    height, width = mask.shape
    regions = []
    for start in zip(*np.nonzero(mask)):
        if seen[start]:
            continue
        seen[start] = True
        stack, rows, cols = [start], [], []
        while stack:
            r, c = stack.pop()
            rows.append(r)
            cols.append(c)
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < height and 0 <= nc < width and mask[nr, nc] and not seen[nr, nc]:
                    seen[nr, nc] = True
                    stack.append((nr, nc))
        regions.append((np.array(rows), np.array(cols)))
    return regions


SHAPE_GRID = 24


def stones_of(rgb8, face):
    """Each stone showing the face: its face pixels, its symbol's pixels and the symbol's outline on a grid."""
    near = np.abs(rgb8.astype(int) - FACE_RGB[face]).max(-1) <= 2
    regions = components(near)
    if not regions:
        return []
    largest = max(len(r) for r, _ in regions)
    stones = []
    for rows, cols in regions:
        # A stone's face is one of the largest regions of its colour; a ring's hole or a symbol is far smaller.
        if len(rows) < 0.65 * largest:
            continue
        top, bottom, left, right = rows.min(), rows.max(), cols.min(), cols.max()
        centre = ((top + bottom) / 2, (left + right) / 2)
        radius = (right - left) / 2
        yy, xx = np.mgrid[top:bottom + 1, left:right + 1]
        inner = (yy - centre[0]) ** 2 + (xx - centre[1]) ** 2 <= (0.7 * radius) ** 2
        patch = rgb8[top:bottom + 1, left:right + 1].astype(int)
        symbol = inner & (np.abs(patch - FACE_RGB[face]).max(-1) > 60)
        if symbol.sum() < 4:
            continue
        sr, sc = np.nonzero(symbol)
        box = symbol[sr.min():sr.max() + 1, sc.min():sc.max() + 1]
        grid = np.array(Image.fromarray(box.astype(np.uint8) * 255).resize((SHAPE_GRID, SHAPE_GRID),
                                                                           Image.BILINEAR)) >= 128
        stones.append({"face": (rows, cols), "symbol": (sr + top, sc + left), "outline": grid})
    return stones


def shape_difference(a, b):
    union = np.logical_or(a, b).sum()
    return 1 - np.logical_and(a, b).sum() / union if union else 0.0


def mean_colour(rgb8, pixels):
    rows, cols = pixels
    return rgb8[rows, cols].reshape(-1, 3).mean(0)


def check(path, out):
    original = np.array(Image.open(path).convert("RGB"))
    name = os.path.splitext(os.path.basename(path))[0]
    stones = [stones_of(original, face) for face in range(4)]
    missing = [FACES[f] for f in range(4) if not stones[f]]
    if missing:
        print(f"{path}: no stone found showing {', '.join(missing)}", file=sys.stderr)
        return False
    outlines = [np.mean([s["outline"] for s in stones[f]], 0) >= 0.5 for f in range(4)]
    ok = True
    print(f"\n{path}: {', '.join(f'{len(stones[f])} {FACES[f]}' for f in range(4))}")
    for kind in ("deuteranopia", "achromatopsia"):
        seen = simulate(original, kind)
        Image.fromarray(seen).save(os.path.join(out, f"{name}-{kind}.png"))
        face = [np.mean([mean_colour(seen, s["face"]) for s in stones[f]], 0) for f in range(4)]
        mark = [np.mean([mean_colour(seen, s["symbol"]) for s in stones[f]], 0) for f in range(4)]
        contrast = [ciede2000(face[f], mark[f]) for f in range(4)]
        print(f"  {kind}: each symbol out of its face (dE00): "
              + ", ".join(f"{FACES[f]} {contrast[f]:.1f}" for f in range(4)))
        print(f"    {'pair':<16}{'colours dE00':>13}{'shapes differ':>15}  reads apart")
        for a, b in itertools.combinations(range(4), 2):
            colours = ciede2000(face[a], face[b])
            shapes = shape_difference(outlines[a], outlines[b])
            by_colour = colours >= COLOUR_APART
            by_shape = shapes >= SHAPE_APART and min(contrast[a], contrast[b]) >= SYMBOL_CONTRAST
            verdict = "by colour and shape" if by_colour and by_shape else \
                "by colour" if by_colour else "by shape" if by_shape else "NO"
            ok = ok and (by_colour or by_shape)
            print(f"    {FACES[a] + '/' + FACES[b]:<16}{colours:>13.1f}{shapes:>15.2f}  {verdict}")
    return ok


def draw_boards(out):
    build = os.environ.get("BUILD", os.path.join(TOP, "build"))
    pictures = []
    for size in ("540x960", "1080x1920"):
        save = tempfile.mkdtemp(prefix="colour-check-")
        try:
            subprocess.run([os.path.join(TOP, "scripts", "make_profile.sh"), save, "level=6", "lives=5"],
                           check=True, env=dict(os.environ, BUILD=build))
            with open(os.path.join(save, "settings.json"), "w") as settings:
                settings.write('{"symbols":true}\n')
            picture = os.path.join(out, f"board-symbols-{size}.png")
            subprocess.run([os.path.join(build, "turnstone"), "--save-dir", save, "--seed", "7", "--size", size,
                            "--screenshot", picture, "--at", "2.0", "--tap", "540,980@0.2"], check=True)
            pictures.append(picture)
        finally:
            shutil.rmtree(save, ignore_errors=True)
    return pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="where the simulated pictures go")
    parser.add_argument("pictures", nargs="*", help="screenshots of a board with symbols on")
    args = parser.parse_args()
    out = args.out or tempfile.mkdtemp(prefix="colour-check-")
    os.makedirs(out, exist_ok=True)
    pictures = args.pictures or draw_boards(out)
    ok = all([check(p, out) for p in pictures])
    print(f"\nsimulated pictures in {out}")
    print("every pair of faces reads apart in both simulations" if ok else "SOME PAIR OF FACES DOES NOT READ APART")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
