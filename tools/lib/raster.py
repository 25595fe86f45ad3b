"""A small RGBA raster with anti-aliased drawing and a PNG writer, shared by
the content generators in tools/. Pure Python (the generators run on a fresh
machine with nothing but the standard library).

Coordinates are pixels with y measured upwards from the bottom row, as the
game's sprites are placed; (0, 0) is the lower-left corner of the lower-left
pixel, so pixel (x, y) covers [x, x + 1) x [y, y + 1).

Shapes are drawn in two stages: a coverage mask (each pixel's covered share,
0 to 1, found on four sub-rows per pixel row with exact horizontal spans) and
one "over" blend of the mask's colour. Strokes build one mask for the whole
line so that joins are not blended twice.

    from raster import Image
    img = Image(64, 64)
    img.fill_circle(32, 32, 20, (200, 40, 40, 255))
    img.stroke([(8, 8), (56, 56)], 3, (0, 0, 0, 255))
    img.save("out.png")
"""
import math
import struct
import zlib

SUBROWS = 4


class Mask:
    """Coverage of each pixel in [0, 1], combined by union (the larger)."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.values = [0.0] * (width * height)

    def add_polygon(self, points):
        """Unions the polygon's coverage (any winding; even-odd filling)."""
        if len(points) < 3:
            return
        w, h = self.width, self.height
        ys = [p[1] for p in points]
        y_lo = max(0, int(math.floor(min(ys))))
        y_hi = min(h, int(math.ceil(max(ys))))
        edges = []
        n = len(points)
        for i in range(n):
            x0, y0 = points[i]
            x1, y1 = points[(i + 1) % n]
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
        row_cover = [0.0] * w
        for py in range(y_lo, y_hi):
            for i in range(w):
                row_cover[i] = 0.0
            touched_lo, touched_hi = w, -1
            for s in range(SUBROWS):
                sy = py + (s + 0.5) / SUBROWS
                xs = []
                for x0, y0, x1, y1 in edges:
                    if (y0 <= sy < y1) or (y1 <= sy < y0):
                        xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
                xs.sort()
                for k in range(0, len(xs) - 1, 2):
                    a, b = max(0.0, xs[k]), min(float(w), xs[k + 1])
                    if b <= a:
                        continue
                    ia, ib = int(a), min(w - 1, int(b))
                    touched_lo, touched_hi = min(touched_lo, ia), max(touched_hi, ib)
                    if ia == ib:
                        row_cover[ia] += (b - a) / SUBROWS
                        continue
                    row_cover[ia] += (ia + 1 - a) / SUBROWS
                    for x in range(ia + 1, ib):
                        row_cover[x] += 1.0 / SUBROWS
                    row_cover[ib] += (b - ib) / SUBROWS
            base = py * w
            vals = self.values
            for x in range(touched_lo, touched_hi + 1):
                c = row_cover[x]
                if c > vals[base + x]:
                    vals[base + x] = min(1.0, c)

    def add_circle(self, cx, cy, r, segments=None):
        self.add_polygon(circle_points(cx, cy, r, segments))

    def add_stroke(self, points, width, closed=False, round_joins=True):
        """A line of the given full width through the points."""
        pts = list(points)
        if closed and len(pts) > 1:
            pts.append(pts[0])
        half = width / 2.0
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dx, dy = x1 - x0, y1 - y0
            length = math.hypot(dx, dy)
            if length == 0:
                continue
            nx, ny = -dy / length * half, dx / length * half
            self.add_polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
        if round_joins and half > 0.75:
            for x, y in pts:
                self.add_circle(x, y, half)


class Image:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(background) * (width * height))

    # --- plain pixels ---
    def _index(self, x, y):
        return ((self.height - 1 - y) * self.width + x) * 4

    def put(self, x, y, rgba):
        """Sets one pixel (no blending)."""
        if 0 <= x < self.width and 0 <= y < self.height:
            i = self._index(x, y)
            self.pixels[i:i + 4] = bytes(rgba)

    def get(self, x, y):
        i = self._index(x, y)
        return tuple(self.pixels[i:i + 4])

    def fill(self, x0, y0, x1, y1, rgba):
        """Sets the pixels of [x0, x1) x [y0, y1) (no blending)."""
        row_bytes = bytes(rgba) * max(0, min(self.width, x1) - max(0, x0))
        for y in range(max(0, y0), min(self.height, y1)):
            i = self._index(max(0, x0), y)
            self.pixels[i:i + len(row_bytes)] = row_bytes

    def blend(self, x, y, rgba, coverage=1.0):
        """Blends one colour over a pixel with straight alpha."""
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        i = self._index(x, y)
        sa = rgba[3] / 255.0 * min(1.0, coverage)
        if sa <= 0:
            return
        da = self.pixels[i + 3] / 255.0
        out_a = sa + da * (1 - sa)
        for c in range(3):
            s = rgba[c] / 255.0
            d = self.pixels[i + c] / 255.0
            v = (s * sa + d * da * (1 - sa)) / out_a if out_a > 0 else 0
            self.pixels[i + c] = int(round(v * 255))
        self.pixels[i + 3] = int(round(out_a * 255))

    # --- shapes ---
    def paint(self, mask, color):
        """Blends a colour (or a function (x, y) -> rgba, called at pixel
        centres) over every covered pixel of the mask."""
        fn = color if callable(color) else None
        w = self.width
        for idx, c in enumerate(mask.values):
            if c > 0:
                x, y = idx % w, idx // w
                self.blend(x, y, fn(x + 0.5, y + 0.5) if fn else color, c)

    def new_mask(self):
        return Mask(self.width, self.height)

    def fill_polygon(self, points, color):
        m = self.new_mask()
        m.add_polygon(points)
        self.paint(m, color)

    def fill_circle(self, cx, cy, r, color):
        m = self.new_mask()
        m.add_circle(cx, cy, r)
        self.paint(m, color)

    def fill_rect(self, x0, y0, x1, y1, color):
        self.fill_polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color)

    def stroke(self, points, width, color, closed=False):
        m = self.new_mask()
        m.add_stroke(points, width, closed)
        self.paint(m, color)

    def outlined_polygon(self, points, fill, outline, width):
        self.fill_polygon(points, fill)
        self.stroke(points, width, outline, closed=True)

    def outlined_circle(self, cx, cy, r, fill, outline, width):
        self.fill_circle(cx, cy, r, fill)
        self.stroke(circle_points(cx, cy, r), width, outline, closed=True)

    # --- pictures ---
    def sample(self, x, y):
        """The colour at the point (x, y) in pixels, y up, bilinear between
        pixel centres, transparent outside the picture. Colours are weighted
        by their alpha, so transparent pixels lend no colour to an edge."""
        fx, fy = x - 0.5, y - 0.5
        x0, y0 = int(math.floor(fx)), int(math.floor(fy))
        tx, ty = fx - x0, fy - y0
        acc = [0.0, 0.0, 0.0, 0.0]
        for dx, dy, w in ((0, 0, (1 - tx) * (1 - ty)), (1, 0, tx * (1 - ty)),
                          (0, 1, (1 - tx) * ty), (1, 1, tx * ty)):
            px, py = x0 + dx, y0 + dy
            if w <= 0 or not (0 <= px < self.width and 0 <= py < self.height):
                continue
            i = self._index(px, py)
            a = self.pixels[i + 3] * w
            acc[0] += self.pixels[i] * a
            acc[1] += self.pixels[i + 1] * a
            acc[2] += self.pixels[i + 2] * a
            acc[3] += a
        if acc[3] <= 0:
            return (0, 0, 0, 0)
        return (acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3])

    def draw_image(self, src, matrix, tint=(255, 255, 255, 255)):
        """Blends the picture src over this one through an affine map from
        src's pixel coordinates to this one's: matrix = (a, b, c, d, e, f)
        takes (x, y) to (a x + b y + e, c x + d y + f). Each covered pixel
        samples src at its centre (see sample); tint multiplies the colour."""
        a, b, c, d, e, f = matrix
        det = a * d - b * c
        if det == 0:
            return
        ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
        corners = [(a * x + b * y + e, c * x + d * y + f)
                   for x, y in ((0, 0), (src.width, 0), (0, src.height), (src.width, src.height))]
        x_lo = max(0, int(math.floor(min(p[0] for p in corners))))
        x_hi = min(self.width, int(math.ceil(max(p[0] for p in corners))))
        y_lo = max(0, int(math.floor(min(p[1] for p in corners))))
        y_hi = min(self.height, int(math.ceil(max(p[1] for p in corners))))
        for y in range(y_lo, y_hi):
            for x in range(x_lo, x_hi):
                u, v = x + 0.5 - e, y + 0.5 - f
                sx, sy = ia * u + ib * v, ic * u + id_ * v
                if not (-1 <= sx <= src.width + 1 and -1 <= sy <= src.height + 1):
                    continue
                r, g, bl, al = src.sample(sx, sy)
                if al <= 0:
                    continue
                colour = (r * tint[0] / 255.0, g * tint[1] / 255.0, bl * tint[2] / 255.0, 255)
                self.blend(x, y, colour, al / 255.0 * tint[3] / 255.0)

    # --- output ---
    def save(self, path):
        """Writes an 8-bit RGBA PNG."""
        stride = self.width * 4
        raw = b"".join(b"\x00" + bytes(self.pixels[r * stride:(r + 1) * stride]) for r in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            out.write(chunk(b"IEND", b""))


def circle_points(cx, cy, r, segments=None):
    if segments is None:
        segments = max(12, int(r * 2))
    return [(cx + r * math.cos(2 * math.pi * i / segments), cy + r * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]


def lerp_color(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def vertical_gradient(bottom, top, y0, y1):
    """A colour function for Image.paint: bottom colour at y0, top at y1."""
    span = (y1 - y0) or 1.0
    return lambda x, y: lerp_color(bottom, top, (y - y0) / span)
