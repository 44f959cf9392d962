#pragma once
#include "results/framework/ResultForm.h"

#include <memory>

namespace cardio::results::carotid {

// The carotid duplex record clsCarotidDuplex: request, result date, file and disc numbers,
// diagnosis, impression (rich text), intima-media thickness of each side, twenty velocity
// boxes and the technologist, read back by name from tbHrt_CarotidDuplex and saved through
// sp_HrtExamCarotidDuplex.
const RecordDeclaration& carotidDuplexRecord();

// The two carotid duplex forms on tbHrt_CarotidDuplex: a velocity table of boxes, the
// intima-media thickness of both sides and an impression in 11-point type; the site form
// has a longer table and no check list.
class CarotidDuplexForm : public ResultForm {
    Q_OBJECT
public:
    // The form's velocity table and impression, as its profile binds them.
    CarotidDuplexForm(const ResultFormProfile& profile, const Binding& velocities, const Binding& impression,
                      QWidget* parent = nullptr);

protected:
    // The impression is stored in 11-point type whatever size it was typed in.
    void examValues(ResultRecord& record) override;
    // A saved result shows its exam row's result date; a new one keeps the request's.
    void examLoaded(const ResultRecord& exam) override;

private:
    const Binding& m_impression;
};

// Whether the saved carotid duplex row of the request was written by the default form (it
// holds that form's check list), so that it is reopened there rather than on the site form.
bool savedOnDefaultForm(const QString& requestNum);

} // namespace cardio::results::carotid

namespace cardio::results {

// The default carotid duplex form: a history and symptoms check list, nine segments a side.
class frmCarotidDuplex_Ver2 : public carotid::CarotidDuplexForm {
    Q_OBJECT
public:
    explicit frmCarotidDuplex_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The site carotid duplex form: twelve segments a side, no check list.
class frmCarotidDuplex_VOKT : public carotid::CarotidDuplexForm {
    Q_OBJECT
public:
    explicit frmCarotidDuplex_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
