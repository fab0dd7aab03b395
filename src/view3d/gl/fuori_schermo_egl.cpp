// Off-screen rendering through EGL without a surface (Mesa) into a framebuffer object.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "view3d/fotogramma3d.h"
#include "view3d/fuori_schermo.h"
#include "view3d/gl/renderer_gl.h"

namespace {

// The framebuffer-object entry points, found at run time (they are not part of OpenGL 1.1).
struct FunzioniFBO {
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
  PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
  PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
  bool Complete() const {
    return GenFramebuffers && BindFramebuffer && DeleteFramebuffers && GenRenderbuffers &&
           BindRenderbuffer && DeleteRenderbuffers && RenderbufferStorage &&
           FramebufferRenderbuffer && CheckFramebufferStatus;
  }
};

template <typename F>
void Trova(F& f, const char* nome) {
  f = reinterpret_cast<F>(eglGetProcAddress(nome));
}

// One context for the life of the process, made on first use; later snapshots reuse it. A
// system without EGL or OpenGL is found out once.
struct ContestoEGL {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext contesto = EGL_NO_CONTEXT;
  FunzioniFBO fbo;
  std::string errore;
  bool pronto = false;
};

EGLDisplay DisplaySenzaSchermo() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY) return d;
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

ContestoEGL& Contesto() {
  static ContestoEGL c;
  static bool tentato = false;
  if (tentato) return c;
  tentato = true;
  c.display = DisplaySenzaSchermo();
  EGLint maggiore = 0, minore = 0;
  if (c.display == EGL_NO_DISPLAY || !eglInitialize(c.display, &maggiore, &minore)) {
    c.errore = "EGL non disponibile.";
    return c;
  }
  if (!eglBindAPI(EGL_OPENGL_API)) {
    c.errore = "OpenGL non disponibile tramite EGL.";
    return c;
  }
  const EGLint attributi[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint trovate = 0;
  if (!eglChooseConfig(c.display, attributi, &config, 1, &trovate) || trovate < 1)
    config = nullptr;  // a context without a configuration, where the driver allows it
  c.contesto = eglCreateContext(c.display, config, EGL_NO_CONTEXT, nullptr);
  if (c.contesto == EGL_NO_CONTEXT) {
    c.errore = "Impossibile creare il contesto OpenGL fuori schermo.";
    return c;
  }
  // Entry points need no current context; making it current is each surface's business, so
  // that a refusal there (another API's context current on the thread) is retried each time.
  FunzioniFBO& f = c.fbo;
  Trova(f.GenFramebuffers, "glGenFramebuffers");
  Trova(f.BindFramebuffer, "glBindFramebuffer");
  Trova(f.DeleteFramebuffers, "glDeleteFramebuffers");
  Trova(f.GenRenderbuffers, "glGenRenderbuffers");
  Trova(f.BindRenderbuffer, "glBindRenderbuffer");
  Trova(f.DeleteRenderbuffers, "glDeleteRenderbuffers");
  Trova(f.RenderbufferStorage, "glRenderbufferStorage");
  Trova(f.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
  Trova(f.CheckFramebufferStatus, "glCheckFramebufferStatus");
  if (!f.Complete()) {
    c.errore = "Il driver OpenGL non offre i framebuffer object.";
    return c;
  }
  c.pronto = true;
  return c;
}

}  // namespace

SuperficieFuoriSchermo::SuperficieFuoriSchermo(int larghezza, int altezza)
    : larghezza_(larghezza), altezza_(altezza) {
  if (larghezza <= 0 || altezza <= 0 || larghezza > 8192 || altezza > 8192) {
    motivo_ = "Dimensioni dell'immagine non valide.";
    return;
  }
  ContestoEGL& c = Contesto();
  if (!c.pronto) {
    motivo_ = c.errore;
    return;
  }
  // Whatever context the screen had current is given up here; the screen makes its own
  // current again before each frame.
  if (!eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, c.contesto)) {
    motivo_ = "Il contesto OpenGL fuori schermo non può essere attivato.";
    return;
  }
  corrente_ = true;
  const FunzioniFBO& f = c.fbo;
  GLuint fbo = 0, colore = 0, profondita = 0;
  f.GenFramebuffers(1, &fbo);
  f.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  f.GenRenderbuffers(1, &colore);
  f.BindRenderbuffer(GL_RENDERBUFFER, colore);
  f.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, larghezza, altezza);
  f.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colore);
  f.GenRenderbuffers(1, &profondita);
  f.BindRenderbuffer(GL_RENDERBUFFER, profondita);
  f.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, larghezza, altezza);
  f.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, profondita);
  fbo_ = fbo;
  colore_ = colore;
  profondita_ = profondita;
  if (f.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    motivo_ = "Il framebuffer fuori schermo non è utilizzabile.";
    return;
  }
  ImpostaStatoGL();
  pronta_ = true;
}

SuperficieFuoriSchermo::~SuperficieFuoriSchermo() {
  if (!corrente_) return;
  ContestoEGL& c = Contesto();
  const FunzioniFBO& f = c.fbo;
  const GLuint fbo = fbo_, colore = colore_, profondita = profondita_;
  f.BindFramebuffer(GL_FRAMEBUFFER, 0);
  f.DeleteRenderbuffers(1, &profondita);
  f.DeleteRenderbuffers(1, &colore);
  f.DeleteFramebuffers(1, &fbo);
  eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void SuperficieFuoriSchermo::Fotogramma(const Progetto& p, const Parametri3D& v) {
  if (!pronta_) return;
  RendererGL r(v);
  DisegnaFotogramma3D(p, r, larghezza_, altezza_);
  glFinish();
}

std::optional<Immagine3D> SuperficieFuoriSchermo::Leggi(std::string& motivo) {
  if (!pronta_) {
    motivo = motivo_;
    return std::nullopt;
  }
  Immagine3D img;
  img.Larghezza = larghezza_;
  img.Altezza = altezza_;
  img.RGB.resize(static_cast<size_t>(larghezza_) * altezza_ * 3);
  // Rows packed without padding, from the bottom of the picture up.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, larghezza_, altezza_, GL_RGB, GL_UNSIGNED_BYTE, img.RGB.data());
  const GLenum errore = glGetError();
  if (errore != GL_NO_ERROR) {
    motivo = "Errore OpenGL " + std::to_string(errore) + " durante il disegno.";
    return std::nullopt;
  }
  return img;
}

std::optional<Immagine3D> RendiFuoriSchermo(const Progetto& p, const Parametri3D& v, int larghezza,
                                            int altezza, std::string& motivo) {
  SuperficieFuoriSchermo superficie(larghezza, altezza);
  if (!superficie.Pronta()) {
    motivo = superficie.Motivo();
    return std::nullopt;
  }
  while (glGetError() != GL_NO_ERROR) {
  }
  superficie.Fotogramma(p, v);
  return superficie.Leggi(motivo);
}
