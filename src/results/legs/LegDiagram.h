#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace cardio::results::legs {

// The evaluation panel of the lower-extremity arterial form: a front-view line drawing of
// both legs with the segmental-pressure boxes laid over its cuffs (txtSegmentR1(i),
// txtSegmentL1(i)), the Doppler-signal option groups of nine sites per leg (frames
// frameDop1(k) ... frameDop9(k), buttons optDop1(0..53)) and the diagram's interpretation.
// A double click on a chosen Doppler option turns it off.
class LegDiagram : public QWidget {
    Q_OBJECT
public:
    explicit LegDiagram(QWidget* parent = nullptr);

    static constexpr int kSites = 9;
    static constexpr int kPressures = 7;
    // The frame of a site (1 to 9) of a side (0: right leg, 1: left leg).
    static QString frameName(int site, int side);
    // The first of the three buttons (Normal, Abnormal, Absent) of a site of a side.
    static int firstButton(int site, int side) { return side * 3 * kSites + 3 * (site - 1); }

    QLineEdit* pressure(bool right, int index) const { return m_pressures[right ? 0 : 1][index]; }
    QRadioButton* optDop1(int index) const { return m_buttons[index]; }
    QTextEdit* txtInterpretation2 = nullptr;
    QPushButton *cmdHide = nullptr, *cmdOK = nullptr;

signals:
    // "X" or "OK": the panel asks to be hidden.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addCaptions();
    void addPressureBoxes();
    void addDopplerGroups();

    QLineEdit* m_pressures[2][kPressures] = {};
    QRadioButton* m_buttons[2 * 3 * kSites] = {};
};

} // namespace cardio::results::legs
