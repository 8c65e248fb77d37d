/*
 * Draws the engine's batches of textured or flat quads through SDL_Renderer, into a window, a
 * memory surface or an offscreen texture. A factory builds the device with its renderer, and
 * textures are then held by numeric id. A frame runs beginFrame, drawBatch, readPixels if wanted,
 * then endFrame. beginFrame picks the target and records its size in curW_ and curH_, which
 * drawBatch uses for culling and readPixels for the copy. drawBatch sends axis-aligned quads as
 * rect copies or fills and gathers the others into triangle lists, flushed when a rect has to be
 * painted after them.
 */
#include "platform/render/SdlRenderDevice.h"

#include <SDL.h>

#include <cmath>

#include "engine/Log.h"

namespace platform {

using engine::Bitmap;
using engine::Color;
using engine::DrawBatch;
using engine::DrawList;
using engine::FrameTarget;
using engine::Log;
using engine::TextureId;
using engine::Vertex;

namespace {

// Clamps before scaling, so out-of-range colours saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
Uint8 to8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const Color& c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }

// The tolerance is a hundredth of a pixel, enough to absorb float error in transformed positions.
bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Expects v0 to v1 to be a vertical edge and v1 to v2 a horizontal one, so v0 and v2 are opposite
// corners. drawBatch relies on that when it builds the rect from those two alone.
bool positionsAxisAligned(const Vertex* v) {
    return near(v[0].pos.x, v[1].pos.x) && near(v[1].pos.y, v[2].pos.y) && near(v[2].pos.x, v[3].pos.x) &&
           near(v[3].pos.y, v[0].pos.y);
}

// A quad turned by a quarter: its corners lie on an axis-aligned rect, its picture does not.
bool quarterTurned(const Vertex* v) {
    return near(v[0].pos.y, v[1].pos.y) && near(v[1].pos.x, v[2].pos.x) && near(v[2].pos.y, v[3].pos.y) &&
           near(v[3].pos.x, v[0].pos.x);
}

// Vertices 0..3 form an axis-aligned rect in position and uv with one colour.
bool axisAligned(const Vertex* v) {
    if (!positionsAxisAligned(v)) return false;
    // Texture coordinates are compared exactly, not with near: they are fractions of the texture,
    // so 0.01 would already be about 10 texels on a 1024 texel side.
    const bool uvA = v[0].uv.x == v[1].uv.x && v[1].uv.y == v[2].uv.y && v[2].uv.x == v[3].uv.x && v[3].uv.y == v[0].uv.y;
    return uvA && v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color;
}

}  // namespace

std::unique_ptr<SdlRenderDevice> createWindowDevice(int w, int h, const char* title) {
    // The constructor is private and open only to the friend factories, so std::make_unique cannot
    // be used. On each early return below, the destructor releases whatever was created so far.
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::errorf("window: SDL video did not start: ", SDL_GetError());
            return nullptr;
        }
        // Set only when this device started the video subsystem, so the destructor does not shut
        // down one the host program started.
        d->ownsVideo_ = true;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first
    // createTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    d->window_ = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        Log::errorf("window: cannot create a ", w, "x", h, " window: ", SDL_GetError());
        return nullptr;
    }
    // Vsync where the display has it: presenting waits for the screen instead of spinning.
    d->renderer_ = SDL_CreateRenderer(d->window_, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    // Second attempt without vsync; software rendering is the last resort, so losing vsync is
    // preferred to losing acceleration.
    if (!d->renderer_)
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!d->renderer_) {
        Log::warningf("window: no accelerated renderer (", SDL_GetError(), "), using software");
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) {
        Log::errorf("window: no renderer: ", SDL_GetError());
        return nullptr;
    }
    // This mode governs plain fills only; textures carry their own blend mode, set when they are
    // created.
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
    return d;
}

std::unique_ptr<SdlRenderDevice> createOffscreenDevice(int w, int h) {
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
    if (!d->resizeHeadless(w, h)) return nullptr;
    return d;
}

// The first call, from createOffscreenDevice, builds the surface and the renderer bound to it.
// Once a renderer exists, a call succeeds only if it asks for the current size; another size
// returns false and leaves the screen as it was.
bool SdlRenderDevice::resizeHeadless(int w, int h) {
    if (window_) return false;
    if (w <= 0 || h <= 0) {
        Log::errorf("headless screen of ", w, "x", h, " refused");
        return false;
    }
    // Allocated before it is known to be needed, so each path below either hands it to surface_ or
    // frees it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::errorf("headless screen: cannot allocate ", w, "x", h, ": ", SDL_GetError());
        return false;
    }
    if (!renderer_) {
        renderer_ = SDL_CreateSoftwareRenderer(s);
        if (!renderer_) {
            Log::errorf("headless screen: no software renderer: ", SDL_GetError());
            SDL_FreeSurface(s);
            return false;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = s;
        return true;
    }
    // A software renderer is bound to its surface: textures would be lost with a new renderer,
    // so keep the renderer and only swap when sizes match.
    if (surface_ && surface_->w == w && surface_->h == h) {
        SDL_FreeSurface(s);
        return true;
    }
    Log::warning("headless screen: resizing after creation is not supported; keeping the old size");
    SDL_FreeSurface(s);
    return false;
}

// Order matters: textures go before the renderer that made them, the renderer before the surface
// or window it draws to, and the video subsystem last. The null checks let a half-built device
// from a failed factory be destroyed too.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, t] : textures_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    if (offscreen_) SDL_DestroyTexture(offscreen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Headless size comes from the surface. For a window the renderer is asked, because on a high-DPI
// display its pixel size can be larger than the size the window was created with.
int SdlRenderDevice::outputWidth() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::outputHeight() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Returns 0 on failure. Ids start at 1, and drawBatch takes 0 to mean a quad without a texture.
// With null rgba the texture exists but its pixels are not set until updateTexture fills them.
TextureId SdlRenderDevice::createTexture(int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0 || !renderer_) return 0;
    // RGBA32 means the bytes lie in the order R, G, B, A in memory whatever the machine's
    // endianness, which matches the rgba pointer with rows of w * 4 bytes.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::errorf("texture of ", w, "x", h, " not created: ", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    const TextureId id = next_++;
    textures_[id] = {t, w, h};
    // Counts 4 bytes a pixel, so a 256x256 texture adds 262144. destroyTexture and updateTexture
    // must subtract by the same formula or the total drifts; the offscreen target is not included.
    bytes_ += size_t(w) * h * 4;
    peak_ = std::max(peak_, bytes_);
    return id;
}

// Replaces the whole picture under the same id, so holders of the id need no change when the size
// does. An unknown id or null pixels leave everything as it was.
void SdlRenderDevice::updateTexture(TextureId id, int w, int h, const uint8_t* rgba) {
    auto it = textures_.find(id);
    if (it == textures_.end() || !rgba) return;
    Tex& t = it->second;
    if (t.w != w || t.h != h) {
        // The new texture is made before the old one is destroyed, so a failure keeps the old
        // picture, size and byte count.
        SDL_Texture* n = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!n) {
            Log::errorf("texture of ", w, "x", h, " not recreated: ", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(n, SDL_BLENDMODE_BLEND);
        SDL_DestroyTexture(t.tex);
        bytes_ -= size_t(t.w) * t.h * 4;
        t = {n, w, h};
        bytes_ += size_t(w) * h * 4;
        peak_ = std::max(peak_, bytes_);
    }
    SDL_UpdateTexture(t.tex, nullptr, rgba, w * 4);
}

// Ids are handed out from a growing counter, so a batch that still names a destroyed texture finds
// no entry and is dropped by drawBatch.
void SdlRenderDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.tex);
    bytes_ -= size_t(it->second.w) * it->second.h * 4;
    textures_.erase(it);
}

// Must return true before batches are drawn: on false the target may not be the requested one, and
// curW_ and curH_ may still describe an earlier frame.
bool SdlRenderDevice::beginFrame(const FrameTarget& target, Color clear) {
    if (!renderer_) return false;
    drawCalls_ = 0;
    inOffscreen_ = target.offscreen;
    if (target.offscreen) {
        // The target is reused while the size stays the same. After a failed creation offscreen_
        // is null, so the next frame tries again even though the size was recorded.
        if (!offscreen_ || offW_ != target.width || offH_ != target.height) {
            if (offscreen_) SDL_DestroyTexture(offscreen_);
            offscreen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target.width,
                                           target.height);
            offW_ = target.width;
            offH_ = target.height;
            if (!offscreen_) {
                Log::errorf("offscreen target ", target.width, "x", target.height, ": ", SDL_GetError());
                return false;
            }
        }
        if (SDL_SetRenderTarget(renderer_, offscreen_) != 0) {
            Log::errorf("offscreen target not usable: ", SDL_GetError());
            return false;
        }
        curW_ = target.width;
        curH_ = target.height;
    } else {
        // Switch back first: SDL reports the size of the current render target, so asking earlier
        // could return that of an offscreen texture.
        SDL_SetRenderTarget(renderer_, nullptr);
        curW_ = outputWidth();
        curH_ = outputHeight();
    }
    // drawBatch leaves its last clip set on the renderer, so a new frame starts by dropping it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = toSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Untextured quads in drawBatch are filled with this mode; left at NONE, a translucent one
    // would overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Paints the batch's quads in list order, later ones over earlier ones. Each quad takes one of
// three routes: a rect fill or copy, four triangles per piece for a quarter turn, or two triangles
// per piece for other shapes.
void SdlRenderDevice::drawBatch(const DrawList& list, const DrawBatch& b) {
    if (!renderer_ || b.quadCount == 0) return;
    if (b.clip.active()) {
        // An active clip of zero size hides the whole batch, whereas an inactive clip means no
        // limit.
        if (b.clip.w == 0 || b.clip.h == 0) return;
        const SDL_Rect r{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const Tex* tex = nullptr;
    if (b.texture) {
        auto it = textures_.find(b.texture);
        // An unknown id drops the batch; going on with a null tex would paint its quads as solid
        // rects.
        if (it == textures_.end()) return;
        tex = &it->second;
    }
    // Counts batches that reach drawing, not SDL calls: one batch may issue many copies and
    // several geometry calls.
    ++drawCalls_;
    std::vector<SDL_Vertex> geo;
    std::vector<int> idx;
    // Sends the triangles gathered from consecutive quads in one call. The indices refer to
    // positions in geo, so both lists are cleared together.
    auto flush = [&] {
        if (geo.empty()) return;
        SDL_RenderGeometry(renderer_, tex ? tex->tex : nullptr, geo.data(), int(geo.size()), idx.data(), int(idx.size()));
        geo.clear();
        idx.clear();
    };
    const float screenW = float(curW_), screenH = float(curH_);
    for (uint32_t q = 0; q < b.quadCount; ++q) {
        const Vertex* v = list.quad(b.firstQuad + q);
        if (axisAligned(v)) {
            // v0 can be any corner of the rect when the quad is mirrored, hence min and max.
            const float x0 = std::min(v[0].pos.x, v[2].pos.x), x1 = std::max(v[0].pos.x, v[2].pos.x);
            const float y0 = std::min(v[0].pos.y, v[2].pos.y), y1 = std::max(v[0].pos.y, v[2].pos.y);
            // Quads fully outside the target or thinner than a thousandth of a pixel are skipped
            // before flush, so they do not split a run of triangles.
            if (x1 <= 0 || y1 <= 0 || x0 >= screenW || y0 >= screenH || x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) continue;
            // Triangles waiting from earlier quads must be painted before this rect, or the rect
            // would end up beneath them.
            flush();
            const SDL_Color c = toSdl(v[0].color);
            if (c.a == 0) continue;
            if (!tex) {
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
                SDL_RenderFillRectF(renderer_, &r);
                continue;
            }
            // uv at the rect's left/top edges; a reversed uv is a flip.
            const bool v0Left = v[0].pos.x <= v[2].pos.x, v0Top = v[0].pos.y <= v[2].pos.y;
            float uL = v0Left ? v[0].uv.x : v[2].uv.x, uR = v0Left ? v[2].uv.x : v[0].uv.x;
            float vT = v0Top ? v[0].uv.y : v[2].uv.y, vB = v0Top ? v[2].uv.y : v[0].uv.y;
            int flip = SDL_FLIP_NONE;
            if (uL > uR) {
                std::swap(uL, uR);
                flip |= SDL_FLIP_HORIZONTAL;
            }
            if (vT > vB) {
                std::swap(vT, vB);
                flip |= SDL_FLIP_VERTICAL;
            }
            // Both texel edges are rounded and the size is their difference, so neighbouring
            // regions of an atlas share an edge. With tex->w 64, u from 0.25 to 0.75 gives sx 16
            // and sw 32.
            const int sx = int(std::lround(uL * tex->w)), sy = int(std::lround(vT * tex->h));
            const int sw = int(std::lround(uR * tex->w)) - sx, sh = int(std::lround(vB * tex->h)) - sy;
            if (sw <= 0 || sh <= 0) continue;
            const SDL_Rect src{sx, sy, sw, sh};
            // These settings stay on the texture between draws, so they are set again for each
            // textured rect.
            SDL_SetTextureColorMod(tex->tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex->tex, c.a);
            // Snap 1:1 copies to whole pixels: an exact blit, the software renderer's fast path.
            if (std::fabs((x1 - x0) - sw) < 0.5f && std::fabs((y1 - y0) - sh) < 0.5f) {
                // The size is taken from the source, not the quad: a 32 texel picture on a 32.3
                // pixel quad is drawn exactly 32 wide.
                const SDL_Rect dst{int(std::lround(x0)), int(std::lround(y0)), sw, sh};
                if (flip == SDL_FLIP_NONE)
                    SDL_RenderCopy(renderer_, tex->tex, &src, &dst);
                else
                    SDL_RenderCopyEx(renderer_, tex->tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
            } else {
                // Snap both edges (not the origin and the size) to whole pixels, so pieces that
                // share an edge, like the nine parts of a sliced panel, meet without a seam.
                const int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
                const int ix1 = int(std::lround(x1)), iy1 = int(std::lround(y1));
                if (ix1 <= ix0 || iy1 <= iy0) continue;
                const SDL_Rect dst{ix0, iy0, ix1 - ix0, iy1 - iy0};
                SDL_RenderCopyEx(renderer_, tex->tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
            }
            continue;
        }
        if (tex) {
            SDL_SetTextureColorMod(tex->tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex->tex, 255);
        }
        // The software renderer copies two triangles that cover an axis-aligned rect as a plain
        // rect, ignoring a quarter turn of the picture (a label on a wheel turned by 90 degrees
        // came out squeezed into a thin column). A quarter-turned piece is drawn as four
        // triangles around its centre instead, which it cannot take for a rect.
        const bool quarter = quarterTurned(v);
        // Its triangle filler also samples the wrong part of the texture for big turned quads
        // (a turned wheel 800 px across came out cut and shifted); pieces of at most
        // kMaxTurnedPiece pixels draw right. The quad is a parallelogram, so splitting it along
        // its edges keeps every position and uv exact.
        float minX = v[0].pos.x, maxX = minX, minY = v[0].pos.y, maxY = minY;
        // The split is chosen from the bounding box, which is at least as large as the extent of
        // any piece along x or y before dividing.
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, v[i].pos.x), maxX = std::max(maxX, v[i].pos.x);
            minY = std::min(minY, v[i].pos.y), maxY = std::max(maxY, v[i].pos.y);
        }
        constexpr float kMaxTurnedPiece = 128;
        // A box 800 pixels across gives ceil(6.25) = 7, so 7 x 7 pieces. The limit of 16 caps a
        // quad at 17 x 17 shared vertices, or 1280 on the quarter-turn route.
        const int n = std::clamp(int(std::ceil(std::max(maxX - minX, maxY - minY) / kMaxTurnedPiece)), 1, 16);
        // Point (fa, fb) of the parallelogram: v0 + fa (v1 - v0) + fb (v3 - v0), colours per quad.
        const SDL_Color col = toSdl(v[0].color);
        // v2 is not used: at (1, 1) the formula gives v1 + v3 - v0, which equals v2 only for a
        // parallelogram.
        auto at = [&](float fa, float fb) {
            const float x = v[0].pos.x + fa * (v[1].pos.x - v[0].pos.x) + fb * (v[3].pos.x - v[0].pos.x);
            const float y = v[0].pos.y + fa * (v[1].pos.y - v[0].pos.y) + fb * (v[3].pos.y - v[0].pos.y);
            const float u = v[0].uv.x + fa * (v[1].uv.x - v[0].uv.x) + fb * (v[3].uv.x - v[0].uv.x);
            const float w = v[0].uv.y + fa * (v[1].uv.y - v[0].uv.y) + fb * (v[3].uv.y - v[0].uv.y);
            return SDL_Vertex{{x, y}, col, {u, w}};
        };
        if (quarter) {
            for (int b = 0; b < n; ++b)
                for (int a = 0; a < n; ++a) {
                    // Edges are computed from whole steps, so a1 of one piece is exactly a0 of the
                    // next and no crack opens between them.
                    const float a0 = float(a) / float(n), a1 = float(a + 1) / float(n);
                    const float b0 = float(b) / float(n), b1 = float(b + 1) / float(n);
                    const int base = int(geo.size());
                    geo.push_back(at(a0, b0));
                    geo.push_back(at(a1, b0));
                    geo.push_back(at(a1, b1));
                    geo.push_back(at(a0, b1));
                    geo.push_back(at((a0 + a1) * 0.5f, (b0 + b1) * 0.5f));
                    // Vertices 0 to 3 are the piece's corners in order and 4 is its centre; each
                    // triple joins one side to the centre.
                    for (int i : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}) idx.push_back(base + i);
                }
            continue;
        }
        const int base = int(geo.size());
        if (n == 1) {
            // An unsplit quad uses its own four corners, so its shape need not be a parallelogram
            // and each vertex keeps its own colour.
            for (int i = 0; i < 4; ++i) geo.push_back({{v[i].pos.x, v[i].pos.y}, toSdl(v[i].color), {v[i].uv.x, v[i].uv.y}});
            for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
            continue;
        }
        // Neighbouring pieces share the vertices of one grid, stored row by row: n = 7 gives 64
        // vertices for 49 pieces.
        for (int b = 0; b <= n; ++b)
            for (int a = 0; a <= n; ++a) geo.push_back(at(float(a) / float(n), float(b) / float(n)));
        for (int b = 0; b < n; ++b)
            for (int a = 0; a < n; ++a) {
                // A row holds n + 1 vertices, so adding that steps to the next row. With n = 2,
                // base 0, b = 1 and a = 0 the corners are 3, 4, 7 and 6.
                const int i0 = base + b * (n + 1) + a, i1 = i0 + 1, i3 = i0 + (n + 1), i2 = i3 + 1;
                for (int i : {i0, i1, i2, i0, i2, i3}) idx.push_back(i);
            }
    }
    // Sends the last run, which no later rect has flushed.
    flush();
}

// Copies the current target, so call it between a successful beginFrame and endFrame, which leaves
// the offscreen target or presents the screen. The bitmap is replaced before reading, so its old
// content is gone even when this returns false.
bool SdlRenderDevice::readPixels(Bitmap& out) {
    if (!renderer_ || curW_ <= 0 || curH_ <= 0) return false;
    out = Bitmap(curW_, curH_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), curW_ * 4) != 0) {
        Log::errorf("reading back ", curW_, "x", curH_, " pixels failed: ", SDL_GetError());
        return false;
    }
    return true;
}

// An offscreen frame is not presented: the renderer just returns to its default target, and the
// texture is kept for the next offscreen frame.
void SdlRenderDevice::endFrame() {
    if (!renderer_) return;
    if (inOffscreen_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        inOffscreen_ = false;
        return;
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
