"""What a screenshot shows of a window, measured: where its client area is, in device pixels,
and how sharp what it draws there is."""
import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf  # noqa: E402


class Picture:
    """The pixels of a PNG file, as (red, green, blue)."""

    def __init__(self, path):
        pixbuf = GdkPixbuf.Pixbuf.new_from_file(path)
        self.path = path
        self.width, self.height = pixbuf.get_width(), pixbuf.get_height()
        self._data = pixbuf.get_pixels()
        self._stride = pixbuf.get_rowstride()
        self._channels = pixbuf.get_n_channels()

    def pixel(self, x, y):
        at = y * self._stride + x * self._channels
        return tuple(self._data[at:at + 3])

    def box_of(self, colour, within=None, row_share=0.0):
        """The smallest box (x, y, width, height) holding every pixel of the colour, within a
        box of the picture (all of it by default), in the rows where the colour is at least
        row_share of the fullest row's count (a stray pixel of it in a title bar is no part of
        the box); None when there is none."""
        x0, y0, w, h = within or (0, 0, self.width, self.height)
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(self.width, x0 + w), min(self.height, y0 + h)
        rows = {}
        for y in range(y0, y1):
            row = [x for x in range(x0, x1) if self.pixel(x, y) == colour]
            if row:
                rows[y] = row
        if not rows:
            return None
        fullest = max(len(row) for row in rows.values())
        rows = {y: row for y, row in rows.items() if len(row) >= row_share * fullest}
        xs = [x for row in rows.values() for x in (row[0], row[-1])]
        ys = sorted(rows)
        return (min(xs), ys[0], max(xs) - min(xs) + 1, ys[-1] - ys[0] + 1)

    def commonest(self, within):
        """The colour of most pixels within a box."""
        x0, y0, w, h = within
        counts = {}
        for y in range(max(0, y0), min(self.height, y0 + h)):
            for x in range(max(0, x0), min(self.width, x0 + w)):
                colour = self.pixel(x, y)
                counts[colour] = counts.get(colour, 0) + 1
        return max(counts, key=counts.get)

    def edge_sharpness(self, within):
        """How sharply what is drawn within a box meets its background, from 0 to 1: the
        steepest steps of brightness between neighbouring pixels (the top 2 in 1,000), as a
        share of the brightest-to-darkest range. A text drawn for the pixels it lands on steps
        from ink to paper in one pixel; a picture enlarged after it was drawn takes two or
        more for the same step."""
        x0, y0, w, h = within
        light = [[sum(self.pixel(x, y)) / 3 for x in range(x0, x0 + w)]
                 for y in range(y0, y0 + h)]
        steps = []
        for row in light:
            steps += [abs(b - a) for a, b in zip(row, row[1:])]
        for column in zip(*light):
            steps += [abs(b - a) for a, b in zip(column, column[1:])]
        flat = [v for row in light for v in row]
        span = max(flat) - min(flat)
        if not steps or span == 0:
            return 0.0
        steps.sort(reverse=True)
        top = steps[:max(1, len(steps) // 500)]
        return sum(top) / len(top) / span
