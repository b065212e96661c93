// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Decodes a stored picture (BMP, GIF's first frame, JPEG, or whatever an
// operator put in a picture's place) at its stored size. An undecodable
// picture gives a null image and a warning.
QImage DecodePicture(std::string_view resourcePath);

// The twice-sized rendering's path: ":/orvane/form11@2x.jpg".
QString TwiceSizedPath(std::string_view resourcePath);

// A picture as one window shows it: its design size (its size at 100 %, in
// logical pixels) and one rendering of it, decoded for the screen's pixel
// ratio: the stored picture, or its twice-sized twin where the screen's ratio
// is 1.5 or more and there is one.
struct ScreenPicture {
    QSize designSize;
    QImage image;  // its pixels as stored, one to a device pixel when drawn unscaled

    bool IsNull() const { return image.isNull(); }
};

// The rendering nearer to the device pixel ratio: 2 (the twice-sized one)
// from a ratio of 1.5 up, else 1.
int NearerRenderingScale(qreal devicePixelRatio);

// Decodes the rendering nearer to the device pixel ratio; only that one.
ScreenPicture LoadPicture(std::string_view resourcePath, qreal devicePixelRatio);

// What a window's owner shows in the place of a stored picture, given the
// picture's path and the screen's ratio; nullopt keeps the stored one.
using PictureSupplier =
    std::function<std::optional<ScreenPicture>(std::string_view resourcePath, qreal devicePixelRatio)>;

// Draws the picture with its top-left corner at the painter's origin, cut off
// by the painter's clip. Where the rendering fits the screen's ratio (the
// stored picture at 100 %, the twin at 200 %) one image pixel goes to one
// device pixel; at any other ratio the rendering is scaled smoothly to the
// picture's design size.
void DrawPicture(QPainter& painter, const ScreenPicture& picture);

// The pictures of one window, each decoded once however many places show it
// (a page's background and its picture box share one image).
class WindowPictures {
public:
    explicit WindowPictures(qreal devicePixelRatio, PictureSupplier supplier = {})
        : devicePixelRatio_(devicePixelRatio), supplier_(std::move(supplier)) {}
    ScreenPicture Picture(std::string_view resourcePath);

private:
    qreal devicePixelRatio_;
    PictureSupplier supplier_;
    std::map<std::string, ScreenPicture, std::less<>> decoded_;
};

// A picture box: its picture at its top-left corner, cut off at its edges.
// It takes part in keyboard focus like the other controls.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(ScreenPicture picture, QWidget* parent);
    const ScreenPicture& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenPicture picture_;
};

}  // namespace ui
