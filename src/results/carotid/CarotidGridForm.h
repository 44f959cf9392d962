#pragma once
#include "results/carotid/CarotidForm.h"

namespace cardio::results::carotid {

// The frame of the two carotid duplex forms on a velocity grid: the header without fellow or
// verification, a result log of 17 arguments, Print / Save that saves, closes and then
// shows the report, and coded interpretations appended to their editor.
class CarotidGridForm : public CarotidForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    CarotidGridForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    // The frame with the exam record, its report and the viewer's caption.
    static ResultFormProfile frame(const RecordDeclaration& exam, const QString& report, const QString& reportCaption);
    // The velocity grid: right and left PSV and EDV of five vessels under two caption rows,
    // value k of the record in column (k - 1) / 5 + 1, row (k - 1) % 5 + 2.
    static Binding velocityGrid(const Placement& place);
    // The exam record: the request, Result1 to Result(last) (the twenty velocities first), the
    // result date, then the named values, each sent as held.
    static RecordDeclaration record(const QString& table, const QString& procedure, int last, const QStringList& named);
};

} // namespace cardio::results::carotid
