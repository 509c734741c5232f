#!/usr/bin/env python3
"""Compares two pictures of the shear panel (binary PPM files, 344 x 251).

    compare_panels.py same <a.ppm> <b.ppm>
        Status 0 when the two are the same pixel for pixel.
    compare_panels.py builds <linux.ppm> <windows.ppm> <first position> <second position>
        The Linux and the Windows build's panels at those slider positions. Prints the
        figures on one line and ends with status 0 only when: the dashed axes are the same
        pixel for pixel; where both fill the figure, two pixels inside its hatched part, the
        hatch is the same pixel for pixel; no pixel of either figure lies farther than 1 px
        from one of the other's; and the word is drawn in both or in neither.
"""
import sys

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
FIGURE = (0x00, 0x40, 0x80)
WIDTH, HEIGHT = 344, 251
# The axes' crossing, where the figure's corner is: the panel's centre.
CX, CY = WIDTH // 2, HEIGHT // 2


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        start = at
        while not data[at : at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"{path}: not a binary 8-bit PPM file")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at : at + 3 * width * height]
    rows = [[tuple(pixels[3 * (y * width + x) : 3 * (y * width + x) + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def regions(first, second):
    """Masks of the pixels inside the hatched part of the figure (rectangle but not ellipse)
    and inside the ellipse (where the word is), each two pixels clear of every edge; None
    when the matrix folds the figure flat."""
    a, b = first / 100.0, second / 100.0
    det = 1 - a * b
    if abs(det) < 1e-3:
        return None, None
    inside_hatch = [[False] * WIDTH for _ in range(HEIGHT)]
    inside_ellipse = [[False] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px, py = x - CX + 0.5, y - CY + 0.5
            u, v = (px - a * py) / det, (py - b * px) / det
            in_rect = 0 <= u <= 130 and 0 <= v <= 100
            in_ellipse = ((u - 65) / 65) ** 2 + ((v - 50) / 50) ** 2 <= 1
            inside_hatch[y][x] = in_rect and not in_ellipse
            inside_ellipse[y][x] = in_ellipse

    def eroded(mask):
        out = [[False] * WIDTH for _ in range(HEIGHT)]
        for y in range(2, HEIGHT - 2):
            for x in range(2, WIDTH - 2):
                out[y][x] = all(mask[y + dy][x + dx] for dy in range(-2, 3) for dx in range(-2, 3))
        return out

    return eroded(inside_hatch), eroded(inside_ellipse)


def compare_builds(linux, windows, first, second):
    (_, _, a), (_, _, b) = linux, windows
    # The axes: the centre row and column, black where a dash is.
    axis = [(x, CY) for x in range(WIDTH)] + [(CX, y) for y in range(HEIGHT)]
    axis_differences = sum((a[y][x] == BLACK) != (b[y][x] == BLACK) for x, y in axis)

    hatch, ellipse = regions(first, second)
    hatch_pixels = hatch_differences = 0
    words = [0, 0]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if x == CX or y == CY:
                continue
            if hatch and hatch[y][x]:
                hatch_pixels += 1
                hatch_differences += a[y][x] != b[y][x]
            if ellipse and ellipse[y][x]:
                words[0] += a[y][x] == FIGURE
                words[1] += b[y][x] == FIGURE

    # Each figure pixel of one picture against the other's figure within one pixel. An axis
    # pixel there may hide it (the axes are drawn over the figure, the same in both), and on
    # the panel's border it may lie just outside, where neither picture shows it.
    def far(one, other):
        count = total = 0
        for y in range(HEIGHT):
            for x in range(WIDTH):
                if one[y][x] != FIGURE:
                    continue
                total += 1
                near = not (0 < x < WIDTH - 1 and 0 < y < HEIGHT - 1) or any(
                    other[y + dy][x + dx] in (FIGURE, BLACK) for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                )
                count += not near
        return count, total

    far_linux, figure_linux = far(a, b)
    far_windows, figure_windows = far(b, a)
    far_share = (far_linux + far_windows) / max(1, figure_linux + figure_windows)
    word_linux, word_windows = (words[0] > 50, words[1] > 50) if ellipse else (False, False)

    print(
        f"positions {first} {second}: axis pixels differing {axis_differences}; "
        f"hatch pixels differing {hatch_differences} of {hatch_pixels}; "
        f"figure pixels farther than 1 px {far_linux} of {figure_linux} (Linux), "
        f"{far_windows} of {figure_windows} (Windows), share {far_share:.5f}; "
        f"word drawn: Linux {'yes' if word_linux else 'no'} ({words[0]} px), "
        f"Windows {'yes' if word_windows else 'no'} ({words[1]} px)"
    )
    return axis_differences == 0 and hatch_differences == 0 and far_linux + far_windows == 0 and word_linux == word_windows


def main(argv):
    if len(argv) == 4 and argv[1] == "same":
        return 0 if read_ppm(argv[2]) == read_ppm(argv[3]) else 1
    if len(argv) == 6 and argv[1] == "builds":
        linux, windows = read_ppm(argv[2]), read_ppm(argv[3])
        for picture, path in ((linux, argv[2]), (windows, argv[3])):
            if picture[:2] != (WIDTH, HEIGHT):
                sys.exit(f"{path}: {picture[0]} x {picture[1]}, not the panel's {WIDTH} x {HEIGHT}")
        return 0 if compare_builds(linux, windows, int(argv[4]), int(argv[5])) else 1
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
