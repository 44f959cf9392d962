#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results::echo {

// A result form on the version-2 echo row: the patient's name, the exam name and the
// technician go with every save, and the interpretation, stored with backticks for
// apostrophes, is shown with apostrophes again.
class EchoForm : public ResultForm {
    Q_OBJECT
public:
    // What the family shares: the echo row of every site, its page values and the form's
    // bindings, the saved result date, doctor and reader, the technologist list, no address or
    // fellow rows, a save that needs the reader and closes the form and a print after it.
    static ResultFormProfile family(const QString& caption, const QList<Binding>& bindings);
    // The stress forms' frame: the study page (with the diagnosis when asked), the form's
    // "Screen 1" boxes, the baseline study, then its own results; no coded values; the
    // doctors picked or found by their codes in the stress forms' name formats.
    static ResultFormProfile stressFamily(const QString& caption, bool diagnosis, const QList<Binding>& screen1,
                                          const QList<Binding>& results);

protected:
    // A box of typed text on a page.
    static Binding line(const char* control, const char* caption, const char* column, const QString& page);
    // A text on a page: a page of its own, named by the caption, when none is given.
    static Binding text(const char* control, const char* caption, const char* column, Widget widget, const QString& page = {});

    // The doctors' names are typed, and so are their codes.
    EchoForm(const ResultFormProfile& profile, QWidget* parent);
    // The patient's name as one text, the exam name and the technician: written with every
    // save, never read back.
    void examValues(ResultRecord& record) override;
    // The stored interpretation's backticks shown as the apostrophes that were typed.
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results::echo
