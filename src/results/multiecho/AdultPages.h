#pragma once
#include "results/framework/Binding.h"

#include <QWidget>

namespace cardio::results::multiecho {

// The adult echo's pages: the measurement page (cmdNext of the measurement layout), the
// M-mode and wall-motion page (cmdNext of the M-mode layout) and the Doppler page (cmdNext2).
const PageDeclaration& measurementPage();
const PageDeclaration& modePage();
const PageDeclaration& dopplerPage();

// The wall-motion segment drawing: three rings cut into segments 1-6 (outer), 7-12 (middle)
// and 13-16 (inner), numbered clockwise.
class WallMotionDrawing : public QWidget {
    Q_OBJECT
public:
    explicit WallMotionDrawing(QWidget* parent = nullptr);
    // Where the number of a segment stands, from the drawing's centre (y grows downwards).
    static QPointF segmentCentre(int segment);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace cardio::results::multiecho
