#include "engine/core/Engine.h"

int main() {
  engine::Engine e;
  for (int i = 0; i < 60; ++i) e.frame(1.0 / 60);
  e.quit();
  return 0;
}
