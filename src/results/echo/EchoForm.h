#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results::echo {

// A result form on the version-2 echo row: the patient's name, the exam name and the
// technician go with every save, and the interpretation, stored with backticks for
// apostrophes, is shown with apostrophes again.
class EchoForm : public ResultForm {
    Q_OBJECT
public:
    // What the family shares: the echo row of every site, its page values, the technologist
    // list, no address or fellow rows, a save that needs the reader and closes the form and
    // a print after it, the coded interpretation appended to the box named interpretation.
    static ResultFormProfile family(const QString& caption, const QString& interpretation);

protected:
    EchoForm(const ResultFormProfile& profile, QWidget* parent);
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results::echo
