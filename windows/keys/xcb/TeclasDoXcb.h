#pragma once

class QObject;

// Reads the key events the X server sends the program's windows, as Qt's
// connection receives them, and tells the key filter of each
// (TeclaNoServidor), for as long as `dono` lives. Only where Qt runs on X.
void LeTeclasDoXcb(QObject* dono);
