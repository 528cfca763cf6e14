#pragma once

// The main window's handlers that the command table names, one per command.
// The window implements them; the table reaches them through this interface,
// so that it needs nothing of the window system and its keys can be tested
// anywhere.
class Form1Handlers {
 public:
  virtual void Panel3Click() = 0;
  virtual void mmopClick() = 0;
  virtual void mmofClick() = 0;
  virtual void mmcClick() = 0;
  virtual void mmpClick() = 0;
  virtual void mmvClick() = 0;
  virtual void mmsClick() = 0;
  virtual void mmuClick() = 0;
  virtual void mmuvClick() = 0;
  virtual void mmoClick() = 0;
  virtual void mmiClick() = 0;
  virtual void mmc3Click() = 0;
  virtual void OpenSelected() = 0;
  virtual void mmb1Click() = 0;
  virtual void mmn1Click() = 0;
  virtual void mmm1Click() = 0;

 protected:
  ~Form1Handlers() = default;
};

using CommandHandler = void (Form1Handlers::*)();
