/* Preloaded into the editor, it says that the Qt running is of another
 * version than the one the program was built against, as Qt does after an
 * update. */
const char* qVersion(void);
const char* qVersion(void) { return NEXILO_OUTRO_QT_VERSAO; }
