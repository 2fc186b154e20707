#pragma once
// `tarnby --make-certificate`: makes a key and a self-signed certificate for this
// computer's names and addresses in the data folder (owner-only files), names them in
// WEB_CERT and WEB_KEY, and prints the certificate's SHA-256 fingerprint, which the phone's
// browser shows beside its warning. Needs a QCoreApplication. Returns the exit code.
#include <QString>

int runMakeCertificate(const QString& dataDir);
