// Where a dimension's figure stands along its line, clear of the lines of the drawing.
#pragma once

#include <string>

class RegistroDisegno;

// The figure's move from the middle of the dimension line (x1, y1)-(x2, y2), drawing units,
// towards its right end (the upper one of a vertical line): the one nearest the middle that
// keeps a margin of half a text height between every line of `linee` and the figure's box,
// which stands `scosto` off the line on the text's side and is `altezza` high. Lines along the
// dimension line itself are what the figure stands on. 0 when no such place lies between the
// line's ends.
float SpostamentoCifra(float x1, float y1, float x2, float y2, const std::string& testo,
                       float altezza, float scosto, const RegistroDisegno& linee);
