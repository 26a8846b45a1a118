#pragma once
#include <QString>

// The graph's DateTimeFormat is written in the class library's date and time
// format ("hh:nn:ss": n for minutes, m for months but for minutes right after
// an hour, "am/pm", quoted literals); Qt's axes read their own. This turns
// the one into the other; letters without a meaning become quoted literals.
QString qtDateTimeFormat(const QString& format);
