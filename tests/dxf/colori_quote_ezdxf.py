#!/usr/bin/env python3
"""The colours ezdxf's drawing add-on gives the lines and ticks of each DIMENSION of a document.

Usage: colori_quote_ezdxf.py <file.dxf>
Prints one line per dimension whose strokes do not all take its layer's colour
("diverso <handle> <colours> <layer colour>"), then "quote <n> linee <m>".
"""
import sys

import ezdxf
from ezdxf import colors
from ezdxf.addons.drawing.backend import Backend
from ezdxf.addons.drawing.frontend import Frontend
from ezdxf.addons.drawing.properties import RenderContext


class Registra(Backend):
    """Keeps, for the outermost entity being drawn, the colour of every stroke."""

    def __init__(self):
        super().__init__()
        self.tratti = []  # (outermost entity, colour)

    def _tratto(self, proprieta):
        if self.entity_stack:
            self.tratti.append((self.entity_stack[0][0], proprieta.color))

    def set_background(self, color):
        pass

    def draw_point(self, pos, properties):
        pass  # the definition points, on their own layer

    def draw_line(self, start, end, properties):
        self._tratto(properties)

    def draw_filled_polygon(self, points, properties):
        self._tratto(properties)

    def draw_text(self, text, transform, properties, cap_height):
        pass

    def get_font_measurements(self, cap_height, font=None):
        from ezdxf.tools.fonts import FontMeasurements
        return FontMeasurements(baseline=0, cap_height=cap_height, x_height=cap_height * 0.7,
                                descender_height=cap_height * 0.28)

    def get_text_line_width(self, text, cap_height, font=None):
        return len(text) * cap_height * 0.7

    def clear(self):
        pass

    def finalize(self):
        pass


def main():
    doc = ezdxf.readfile(sys.argv[1])
    backend = Registra()
    Frontend(RenderContext(doc), backend).draw_layout(doc.modelspace())
    per_quota = {}
    for entita, colore in backend.tratti:
        if entita.dxftype() == "DIMENSION":
            per_quota.setdefault(entita, set()).add(colore.lower())
    tratti = 0
    for quota, colori in per_quota.items():
        layer = doc.layers.get(quota.dxf.layer)
        atteso = "#%02x%02x%02x" % colors.aci2rgb(abs(layer.color))
        tratti += len(colori)
        if colori != {atteso}:
            print("diverso", quota.dxf.handle, sorted(colori), atteso)
    print("quote", len(per_quota), "colori", tratti)


main()
