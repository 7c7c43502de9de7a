#pragma once

#include <QAudioFormat>
#include <QObject>
#include <QTimer>
#include <memory>
#include <string_view>

class QAudioSink;

// Plays wave files from memory through Qt Multimedia, one at a time.
namespace mx::platform {

class EffectSink : public QObject {
 public:
  EffectSink();
  ~EffectSink() override;

  void Play(std::string_view wave_file);
  void SetVolume(double linear);
  // Connects to the sound system now, so that the first effect starts without that delay.
  void Prepare();

 private:
  void OpenSink(const QAudioFormat& format);

  std::unique_ptr<QAudioSink> sink_;
  QTimer close_timer_;
  double volume_ = 1.0;
  bool handed_over_ = false;
};

}  // namespace mx::platform
