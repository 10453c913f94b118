#pragma once
#include <QDialog>
class TCFORM : public QDialog { public: explicit TCFORM(QWidget *o = nullptr) : QDialog(o) {} };
