#pragma once
#include <QString>

// Shows the saved result of a request in the site's result reports.
class clsHeartViewer {
public:
    // Opens the result report of the request's form type in the viewer (treadmill: the
    // initial report, then the final one); nothing when the request has no result log
    // or its form type has no report.
    void ViewHeartResult(const QString& strRequestNum);
};
