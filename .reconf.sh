set -e
cd /root/.cache/zelk/work-8084bb1bd529/build
cmake -DFEATURE_style_windows11=ON -DFEATURE_graphicsview=ON -DFEATURE_graphicseffect=ON -DCMAKE_INSTALL_PREFIX=/root/.cache/zelk/qt-6.8.2-windows-static-2ee8713ae881 . > ../reconfigure.log 2>&1
grep "^FEATURE_style_windows11\|^FEATURE_graphics\|^CMAKE_INSTALL_PREFIX" CMakeCache.txt
cd ..
cmake --build build --parallel 2 > build.log 2>&1 || { tail -20 build.log; exit 1; }
cmake --install build > install.log 2>&1
touch /root/.cache/zelk/qt-6.8.2-windows-static-2ee8713ae881/.complete
echo done
