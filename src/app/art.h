#pragma once
// The program's own pictures: the emblem of the start-up window, the logo and
// the icon, drawn rather than loaded.
#include <QPainter>
#include <QRect>
#include <string>

void draw_picture(QPainter& painter, const QRect& box, const std::u16string& name);
