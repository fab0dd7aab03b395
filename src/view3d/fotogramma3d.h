// One frame of the 3D view through any renderer: viewport, clear, camera, light, turn, scene.
#pragma once

struct Progetto;
class Renderer3D;

void DisegnaFotogramma3D(const Progetto& p, Renderer3D& r, int larghezza, int altezza);
