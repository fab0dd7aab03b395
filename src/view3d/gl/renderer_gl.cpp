// OpenGL 1.1 back end of the 3D scene: fixed pipeline, immediate mode, gluLookAt for the camera.
#include "view3d/gl/renderer_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>

namespace {

// Light 0 is directional (w = 0), from above and to one side of the camera's frame.
const GLfloat kPosLuce[4] = {500, -100, 1500, 0};

// A run of solid stipple: the factor is clamped by OpenGL, the pattern all but one bit on.
void StippleContinuo() { glLineStipple(32767, 0x7FFF); }

// A line is drawn in its own colour: lit, it would take the specular highlight of whatever
// material the last surface set, and a black marker would come out grey.
struct LineaSenzaLuce {
  GLboolean accesa = glIsEnabled(GL_LIGHTING);
  LineaSenzaLuce() { glDisable(GL_LIGHTING); }
  ~LineaSenzaLuce() {
    if (accesa) glEnable(GL_LIGHTING);
  }
};

}  // namespace

void ImpostaStatoGL() {
  glClearColor(1, 1, 1, 1);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glClearDepth(1.0);
  glEnable(GL_LINE_STIPPLE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLineWidth(2.0f);
  glLightfv(GL_LIGHT0, GL_POSITION, kPosLuce);
  glShadeModel(GL_SMOOTH);
}

void CorniceFuocoGL(int larghezza, int altezza) {
  if (larghezza < 4 || altezza < 4) return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glViewport(0, 0, larghezza, altezza);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, larghezza, 0, altezza, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // One pixel wide, two on and two off, one pixel in from the edge: the toolkit's focus dots.
  glLineWidth(1.0f);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, 0x3333);
  glColor3f(0, 0, 0);
  const float a = 1.5f, d = static_cast<float>(larghezza) - 1.5f, s = static_cast<float>(altezza) - 1.5f;
  glBegin(GL_LINE_LOOP);
  glVertex2f(a, a);
  glVertex2f(d, a);
  glVertex2f(d, s);
  glVertex2f(a, s);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void RendererGL::Inquadra(int larghezza, int altezza) {
  // A square of the picture's width, centred vertically.
  glViewport(0, static_cast<GLint>(std::nearbyint((altezza - larghezza) * 0.5)), larghezza,
             larghezza);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-141, 141, -150, 150, -1500, 1500);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void RendererGL::Pulisci() {
  // A see-through material of the last frame left depth writes off, and the clear obeys them.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
}

void RendererGL::Camera(float occhioZ) {
  // The up vector is not perpendicular to the line of sight; gluLookAt orthogonalises it.
  gluLookAt(50, 50, occhioZ, 0, 0, 0, -1000, -1000, -10);
}

void RendererGL::Luci() {
  const GLfloat ambiente[4] = {0.9f, 0.9f, 0.9f, 1};
  const GLfloat diffusa[4] = {0.6f, 0.6f, 0.6f, 1};
  const GLfloat speculare[4] = {0.5f, 0.5f, 0.5f, 1};
  glDisable(GL_LIGHTING);
  glPushMatrix();
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambiente);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffusa);
  glLightfv(GL_LIGHT0, GL_SPECULAR, speculare);
  glLightfv(GL_LIGHT0, GL_POSITION, kPosLuce);
  glPopMatrix();
  glEnable(GL_LIGHTING);
}

void RendererGL::Ruota(float azimut) { glRotated(azimut, 0, 0, 1); }

void RendererGL::Materiale(int preset, float alpha) {
  const PresetMateriale m = Preset3D(preset);
  const GLfloat ambiente[4] = {m.Ambiente[0], m.Ambiente[1], m.Ambiente[2], alpha};
  const GLfloat speculare[4] = {m.Speculare[0], m.Speculare[1], m.Speculare[2], alpha};
  glColor4f(m.Colore[0], m.Colore[1], m.Colore[2], alpha);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambiente);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, speculare);
  // See-through surfaces are drawn last and must not hide one another or what lies behind
  // them: they are depth-tested against the opaque geometry but write no depth.
  glDepthMask(alpha < 1 ? GL_FALSE : GL_TRUE);
}

void RendererGL::Vertice(const Punto3D& p) const {
  glVertex3f(XVista3D(v_, p.X), YVista3D(v_, p.Y), ZVista3D(v_, p.Z));
}

void RendererGL::Scatola(const Punto3D& a, const Punto3D& b, int facce) {
  std::array<FacciaScatola, 6> f;
  const int n = FacceScatola(a, b, facce, f);
  glBegin(GL_QUADS);
  for (int i = 0; i < n; ++i) {
    glNormal3f(f[i].Normale.X, f[i].Normale.Y, f[i].Normale.Z);
    for (const Punto3D& p : f[i].Vertici) Vertice(p);
  }
  glEnd();
}

void RendererGL::Striscia(float larghezza, const Punto3D* punti, int n, const Colore3D& c) {
  StippleContinuo();
  LineaSenzaLuce spenta;
  glColor4f(c.R, c.G, c.B, c.A);
  glLineWidth(larghezza);
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < n; ++i) Vertice(punti[i]);
  glEnd();
}

void RendererGL::Linea(float larghezza, const Punto3D& a, const Punto3D& b, const Colore3D& c,
                       int stile) {
  switch (stile) {
    case 0: StippleContinuo(); break;
    case 1: glLineStipple(1, 0x0F0F); break;
    case 2: glLineStipple(2, 0x7272); break;
    case 3: glLineStipple(1, 0x3333); break;
    default: break;  // the stipple stays as it is
  }
  LineaSenzaLuce spenta;
  glColor4f(c.R, c.G, c.B, c.A);
  glLineWidth(larghezza);
  glBegin(GL_LINES);
  Vertice(a);
  Vertice(b);
  glEnd();
}
