/*
 * Does the engine's 2D arithmetic on small values that are copied freely and own nothing. Points
 * and sizes make up rectangles; transforms map points, chain by multiplication and can be undone
 * by their inverse. A rectangle sent through a transform comes back as the upright box around its
 * image.
 */
#pragma once
// Plain 2D value types shared by the whole engine: points, sizes, rectangles,
// colours and the affine transform used for node-to-parent mapping.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    double x = 0, y = 0;
    Vec2() = default;
    Vec2(double x_, double y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    // Exact comparison, without tolerance: results of different calculations may differ in the
    // last bits.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0, height = 0;
    Size() = default;
    Size(double w, double h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    double minX() const { return origin.x; }
    double maxX() const { return origin.x + size.width; }
    double minY() const { return origin.y; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    // Edges count as inside, as touch tests expect.
    bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults form the identity, so `{}` maps each point to itself.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine identity() { return {}; }
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ o : first o, then this.
    Affine operator*(const Affine& o) const {
        // (m * o).apply(p) gives m.apply(o.apply(p)), rounding aside. With m moving by (10, 0) and
        // o doubling, (1, 0) goes to (12, 0); with the factors swapped it goes to (22, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        double det = a * d - b * c;
        // A transform that flattens the plane has no inverse; the identity is returned instead, so
        // callers get no error signal.
        if (det == 0) return {};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is the inverted matrix applied to (tx, ty), negated. With a = 2, d = 4, tx =
        // 6, ty = 8 the inverse has a = 0.5, d = 0.25, tx = -3, ty = -2, which takes (6, 8) back
        // to (0, 0).
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

inline Rect boundsOf(const Rect& r, const Affine& t) {
    Vec2 p[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}),
                 t.apply({r.minX(), r.maxY()}), t.apply({r.maxX(), r.maxY()})};
    // Rotation or mirroring can make a different corner the extreme one, so all four are compared.
    // A quarter turn (a = 0, b = 1, c = -1, d = 0) takes the rectangle 0, 0, 4, 2 to -2, 0, 2, 4.
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
